#pragma once
// Runs an action in a forked child that has dropped from root to the unprivileged uid and gid
// 65534, so that permission bits bite as they do for a user (root passes them all). The child
// sends back the text the action gives; what the action leaves in files stays for the parent
// to look at. Only root can drop to another user: a test that needs this skips otherwise.

#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

inline constexpr uid_t UnprivilegedUser = 65534;

// Whether the process can drop to UnprivilegedUser.
[[nodiscard]] inline bool CanRunAsAnotherUser()
{
    return ::geteuid() == 0;
}

// The text the action gives in the child; "the child failed" where it ends otherwise.
inline std::string RunAsAnotherUser(const std::function<std::string()>& action)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        std::string report = "could not drop to another user";
        if (::setgroups(0, nullptr) == 0 && ::setgid(UnprivilegedUser) == 0 && ::setuid(UnprivilegedUser) == 0)
            report = action();
        const bool sent = ::write(channel[1], report.data(), report.size()) == static_cast<ssize_t>(report.size());
        // Past the exit handlers of the test framework and the libraries, which belong to the
        // parent.
        ::_exit(sent ? 0 : 1);
    }
    ::close(channel[1]);
    std::string report;
    char chunk[256];
    for (ssize_t got = 0; (got = ::read(channel[0], chunk, sizeof chunk)) > 0;)
        report.append(chunk, static_cast<size_t>(got));
    ::close(channel[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "the child failed";
    return report;
}
