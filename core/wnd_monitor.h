#pragma once

#include "core/device_detector.h"

namespace kiv_core {

// Follows plugging and unplugging: looks for a controller when a port comes, and closes the link
// when its port goes.
class WndMonitor final : public kiv_common::Thread {
public:
    WndMonitor(DeviceDetector& detector, DevicePulser& pulser, CoreCallback callback)
        : detector_(detector), pulser_(pulser), callback_(callback)
    {}
    ~WndMonitor() override { Stop(true); }

    // Subscribes before it returns, so no change can fall between this and the first detection.
    bool Start() override;

private:
    void RunOnce() override;
    void OnEnd() override;
    void Wake() override { watcher_.interrupt(); }
    void OnDeviceChange(const platform::PortChange& change);
    void OnArrival();
    void OnRemoval(const std::wstring& removedPort);

    DeviceDetector& detector_;
    DevicePulser& pulser_;
    const CoreCallback callback_;
    platform::PortWatcher watcher_;
};

} // namespace kiv_core
