#pragma once

#include <atomic>
#include <mutex>
#include <thread>

namespace kiv_common {

// Runs OnBegin, Loop and OnEnd once on a new thread. An exception ends that thread quietly.
// A subclass ends and joins the thread in its own destructor, while its members still exist.
class AbstractThread {
public:
    virtual ~AbstractThread() { Join(); }

    // Waits for the previous run to end first. False when no thread can be made.
    virtual bool Start();
    void Join();
    // True from Start until the thread has done its last step.
    bool IsRunning() const { return running_; }

protected:
    virtual void OnBegin() {}
    virtual void Loop() = 0;
    virtual void OnEnd() {}

private:
    void Run();

    std::mutex mutex_;
    std::thread thread_;
    std::atomic<bool> running_ = false;
};

} // namespace kiv_common
