#pragma once
// A named pipe that nobody writes, for the programs' readers to refuse. A reader that opens it
// with a waiting open would hang the test run for ever: here a writer meets each such open and
// leaves at once, so that such a reader finds an empty file and its test fails instead.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

class UnwrittenPipe {
public:
    explicit UnwrittenPipe(std::string path) : m_path(std::move(path))
    {
        EXPECT_EQ(::mkfifo(m_path.c_str(), 0644), 0) << m_path;
        m_writer = std::thread([this] {
            while (!m_stopping) {
                // Waits for a reader, any reader, and leaves it an empty pipe.
                const int descriptor = ::open(m_path.c_str(), O_WRONLY | O_CLOEXEC);
                if (descriptor >= 0)
                    ::close(descriptor);
            }
            m_stopped = true;
        });
    }
    ~UnwrittenPipe()
    {
        m_stopping = true;
        // A reader of our own frees the writer from its waiting open.
        while (!m_stopped) {
            const int descriptor = ::open(m_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            if (descriptor >= 0)
                ::close(descriptor);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        m_writer.join();
        ::unlink(m_path.c_str());
    }
    UnwrittenPipe(const UnwrittenPipe&) = delete;
    UnwrittenPipe& operator=(const UnwrittenPipe&) = delete;

private:
    std::string m_path;
    std::atomic<bool> m_stopping = false;
    std::atomic<bool> m_stopped = false;
    std::thread m_writer;
};
