#include "core/thread.h"

namespace kiv_common {

bool Thread::Start()
{
    const std::lock_guard lock(controlMutex_);
    if (run_ && IsRunning())
        return true;
    Join();
    run_ = true;
    return AbstractThread::Start();
}

bool Thread::Stop(bool wait)
{
    std::unique_lock lock(controlMutex_, std::defer_lock);
    if (wait)
        lock.lock();
    run_ = false;
    Wake();
    if (wait)
        Join();
    return true;
}

void Thread::Loop()
{
    // The reset comes before the test, so it can never swallow a stop.
    for (woken_.reset(); run_; woken_.reset())
        RunOnce();
}

} // namespace kiv_common
