#pragma once

#include "core/abstract_thread.h"
#include "platform/event.h"

namespace kiv_common {

// Calls RunOnce until it is stopped, and can then be started again.
class Thread : public AbstractThread {
public:
    // Starts no second thread beside a running one.
    bool Start() override;
    // Lets the iteration in progress finish, but cuts its sleep short. Only another thread may
    // wait.
    bool Stop(bool wait);

protected:
    virtual void RunOnce() = 0;
    // Ends the sleep of the iteration in progress, even one that has yet to begin.
    virtual void Wake() { woken_.set(); }

    void Sleep(std::chrono::milliseconds time) { woken_.wait(time); }
    void SleepUntilWoken() { woken_.wait(); }
    bool IsStopping() const { return !run_; }

private:
    void Loop() final;

    // Keeps a start from slipping between a stop and its join.
    std::mutex controlMutex_;
    std::atomic<bool> run_ = false;
    platform::Event woken_;
};

} // namespace kiv_common
