#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace platform {

// A flag that threads can wait for. It stays set until it is reset.
class Event {
public:
    void set();
    void reset();
    void wait();
    // False when the time ran out first.
    bool wait(std::chrono::milliseconds timeout);

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool isSet_ = false;
};

} // namespace platform
