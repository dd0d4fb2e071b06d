#include "platform/event.h"

namespace platform {

void Event::set()
{
    const std::lock_guard lock(mutex_);
    isSet_ = true;
    changed_.notify_all();
}

void Event::reset()
{
    const std::lock_guard lock(mutex_);
    isSet_ = false;
}

void Event::wait()
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return isSet_; });
}

bool Event::wait(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [this] { return isSet_; });
}

} // namespace platform
