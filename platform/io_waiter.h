#pragma once

namespace platform {

// Lets one thread sleep on a device's handle, and any other thread wake it.
class IoWaiter {
public:
    enum class Result { kReady, kWoken, kHungUp };
    static constexpr int kNoHandle = -1;

    // Throws std::system_error when the process has no handle to spare.
    IoWaiter();
    ~IoWaiter();
    IoWaiter(const IoWaiter&) = delete;
    IoWaiter& operator=(const IoWaiter&) = delete;

    // Returns when the handle can be read, or written if that is asked for, or after a wake().
    Result wait(int handle, bool wantsToWrite = false);
    // Ends the wait in progress, or else the next one.
    void wake();

private:
    int wakeHandle_;
};

} // namespace platform
