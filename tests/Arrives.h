#pragma once
// Waits for a file that another process makes, such as a program started from the one under test.

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

// False when nothing came within seconds.
inline bool Arrives(const std::string& path)
{
    for (int wait = 0; wait < 1000; ++wait) {
        if (std::filesystem::exists(path))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}
