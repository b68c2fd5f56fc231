#include "Arrives.h"
#include "ProgramStart.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace {

// Where the fork handlers below note each call, from whichever process makes it; -1: nowhere.
int HandlerLog = -1;

void Note(const char* letter)
{
    if (HandlerLog >= 0) {
        [[maybe_unused]] const ssize_t written = ::write(HandlerLog, letter, 1);
    }
}

// The process's fork handlers, as a library registers them: p before a fork, a after it in the
// process that forked, c in the new one.
void RegisterNotingForkHandlers()
{
    static const bool registered = ::pthread_atfork([] { Note("p"); }, [] { Note("a"); }, [] { Note("c"); }) == 0;
    ASSERT_TRUE(registered);
}

// The handlers are written for a process that goes on after the fork. The child that only starts
// the program and ends is no such process, and in the child of a program with threads nothing but
// the simplest calls is sound: the fork it makes there runs none of them.
TEST(StartDetached, RunsTheProcesssForkHandlersForItsFirstForkOnly)
{
    RegisterNotingForkHandlers();
    std::string folder = (std::filesystem::temp_directory_path() / "ProgramStartTest.XXXXXX").string();
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    const std::string program = folder + "/marker";
    std::ofstream(program, std::ios::binary) << "#!/bin/sh\n: > \"$0.ran\"\n";
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    const std::string log = folder + "/handlers";
    HandlerLog = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    ASSERT_GE(HandlerLog, 0);

    const bool started = StartDetached(program);
    ::close(HandlerLog);
    HandlerLog = -1;
    ASSERT_TRUE(started);
    // The program has run, so the process it runs in has passed every handler it was to run.
    ASSERT_TRUE(Arrives(program + ".ran"));

    std::ifstream file(log, std::ios::binary);
    std::string calls{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::sort(calls.begin(), calls.end());
    EXPECT_EQ(calls, "acp");
    std::filesystem::remove_all(folder);
}

} // namespace
