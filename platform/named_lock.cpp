#include "platform/named_lock.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {
namespace {

std::string lockFile(const std::string& name)
{
    const char* runtimeFolder = std::getenv("XDG_RUNTIME_DIR");
    const std::string folder = runtimeFolder && *runtimeFolder ? runtimeFolder : "/tmp";
    return folder + '/' + name + '.' + std::to_string(getuid()) + ".lock";
}

} // namespace

NamedLock::~NamedLock()
{
    if (file_ >= 0)
        close(file_);
}

// The file stays behind, but the lock on it goes when its holder does.
bool NamedLock::take(const std::string& name)
{
    if (file_ < 0)
        file_ = open(lockFile(name).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    return flock(file_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

} // namespace platform
