#include "ProgramStart.h"

#include <cerrno>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

// posix_spawn's attributes, released however the start ends.
class TSpawnAttributes {
public:
    TSpawnAttributes() { m_ready = ::posix_spawnattr_init(&m_attributes) == 0; }
    ~TSpawnAttributes()
    {
        if (m_ready)
            ::posix_spawnattr_destroy(&m_attributes);
    }
    TSpawnAttributes(const TSpawnAttributes&) = delete;
    TSpawnAttributes& operator=(const TSpawnAttributes&) = delete;

    // A session of its own, and no signal blocked that this program blocks.
    [[nodiscard]] bool ForAProgramOfItsOwn()
    {
        sigset_t none;
        sigemptyset(&none);
        return m_ready && ::posix_spawnattr_setsigmask(&m_attributes, &none) == 0 &&
               ::posix_spawnattr_setflags(&m_attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK) == 0;
    }
    [[nodiscard]] const posix_spawnattr_t* Get() const { return &m_attributes; }

private:
    posix_spawnattr_t m_attributes{};
    bool m_ready = false;
};

} // namespace

bool StartDetached(const std::string& path)
{
    TSpawnAttributes attributes;
    if (!attributes.ForAProgramOfItsOwn())
        return false;
    char* const arguments[] = {const_cast<char*>(path.c_str()), nullptr};
    pid_t child = 0;
    // posix_spawn reports a failed exec as its result, so a start that fails is known here.
    if (::posix_spawn(&child, path.c_str(), nullptr, attributes.Get(), arguments, environ) != 0)
        return false;
    // The program ends when it will; whoever waits for it keeps it from lingering as a zombie.
    std::thread([child] {
        while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}
