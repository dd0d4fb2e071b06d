#include "platform/io_waiter.h"

#include <array>
#include <cerrno>
#include <system_error>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace platform {

IoWaiter::IoWaiter() : wakeHandle_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    if (wakeHandle_ < 0)
        throw std::system_error(errno, std::system_category(), "eventfd");
}

IoWaiter::~IoWaiter()
{
    close(wakeHandle_);
}

IoWaiter::Result IoWaiter::wait(int handle, bool wantsToWrite)
{
    const short wanted = wantsToWrite ? POLLIN | POLLOUT : POLLIN;
    std::array<pollfd, 2> handles{{{handle, wanted, 0}, {wakeHandle_, POLLIN, 0}}};
    poll(handles.data(), handles.size(), -1);

    const auto& [device, waker] = handles;
    if (eventfd_t count = 0; waker.revents)
        eventfd_read(wakeHandle_, &count);
    if (device.revents & (POLLHUP | POLLNVAL))
        return Result::kHungUp;
    return device.revents ? Result::kReady : Result::kWoken;
}

void IoWaiter::wake()
{
    eventfd_write(wakeHandle_, 1);
}

} // namespace platform
