#include "ProgramStart.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Both ends of a pipe whose ends close on exec, closed however the start ends.
class TExecReport {
public:
    TExecReport() { m_ready = ::pipe2(m_ends, O_CLOEXEC) == 0; }
    ~TExecReport()
    {
        CloseReadEnd();
        CloseWriteEnd();
    }
    TExecReport(const TExecReport&) = delete;
    TExecReport& operator=(const TExecReport&) = delete;

    [[nodiscard]] bool Ready() const { return m_ready; }
    [[nodiscard]] int ReadEnd() const { return m_ends[0]; }
    [[nodiscard]] int WriteEnd() const { return m_ends[1]; }
    void CloseReadEnd() { Close(m_ends[0]); }
    void CloseWriteEnd() { Close(m_ends[1]); }

private:
    static void Close(int& end)
    {
        if (end >= 0)
            ::close(end);
        end = -1;
    }

    int m_ends[2] = {-1, -1};
    bool m_ready = false;
};

// Runs in the grandchild, after fork: only calls that are safe there. A failed exec writes its
// errno into the pipe; a successful one closes the pipe unwritten.
[[noreturn]] void ExecProgram(const char* path, int reportEnd)
{
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    char* const arguments[] = {const_cast<char*>(path), nullptr};
    ::execv(path, arguments);
    const int error = errno;
    [[maybe_unused]] const ssize_t written = ::write(reportEnd, &error, sizeof error);
    ::_exit(127);
}

// A fork from the child: the process's fork handlers, which libraries register for a process
// that goes on after a fork, do not run there. In the child of a program with threads only the
// simplest calls are sound, and the child lives only to start the grandchild.
pid_t ForkWithoutHandlers()
{
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
    return ::_Fork();
#else
    return ::fork();
#endif
}

} // namespace

// The program runs as a grandchild in a session of its own whose parent ends at once, so this
// program never has it to wait for and needs no thread to keep it from lingering as a zombie.
bool StartDetached(const std::string& path)
{
    TExecReport report;
    if (!report.Ready())
        return false;
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        ::setsid();
        const pid_t grandchild = ForkWithoutHandlers();
        if (grandchild == 0)
            ExecProgram(path.c_str(), report.WriteEnd());
        ::_exit(grandchild < 0 ? 1 : 0);
    }
    report.CloseWriteEnd();
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    int execError = 0;
    ssize_t got = 0;
    while ((got = ::read(report.ReadEnd(), &execError, sizeof execError)) < 0 && errno == EINTR) {
    }
    return got == 0;
}
