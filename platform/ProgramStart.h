#pragma once
// Starts another program, as the desktop does, without waiting for it.

#include <string>

// Starts the program file at the path, taken as the bytes it is, without arguments, in a session
// of its own so that it outlives this program. False, with nothing started, where it cannot be
// started: no such file, no permission to run it, or no program in it.
bool StartDetached(const std::string& path);
