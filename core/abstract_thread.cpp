#include "core/abstract_thread.h"

#include <system_error>

namespace kiv_common {

bool AbstractThread::Start()
{
    const std::lock_guard lock(mutex_);
    if (thread_.joinable())
        thread_.join();
    running_ = true;
    try {
        thread_ = std::thread(&AbstractThread::Run, this);
    } catch (const std::system_error&) {
        running_ = false;
    }
    return thread_.joinable();
}

void AbstractThread::Join()
{
    const std::lock_guard lock(mutex_);
    if (thread_.joinable())
        thread_.join();
}

void AbstractThread::Run()
{
    try {
        OnBegin();
        Loop();
        OnEnd();
    } catch (...) {
        // One worker's failure must not take the program down in the middle of a transfer.
    }
    running_ = false;
}

} // namespace kiv_common
