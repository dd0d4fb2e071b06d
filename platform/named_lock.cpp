#include "platform/named_lock.h"

#include <cerrno>
#include <cstddef>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {

NamedLock::~NamedLock()
{
    if (socket_ >= 0)
        close(socket_);
}

// The lock is the name of an abstract socket, which leaves no file behind.
bool NamedLock::take(const std::string& name)
{
    if (socket_ < 0)
        socket_ = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);

    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string perUser = name + '.' + std::to_string(getuid());
    const std::size_t length = perUser.copy(address.sun_path + 1, sizeof address.sun_path - 1);
    const auto size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + length);
    return bind(socket_, reinterpret_cast<sockaddr*>(&address), size) == 0 || errno != EADDRINUSE;
}

} // namespace platform
