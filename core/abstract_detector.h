#pragma once

#include "core/mission_registry.h"

namespace kiv_core {

// The ports of the controllers that are plugged in.
std::vector<PortInfo> EnumerateDevicePorts();

// Opens the first port that works, and starts the heartbeat on it.
class AbstractDetector {
public:
    AbstractDetector(const kiv_module::DeviceLibrary& library, DevicePulser& pulser,
                     const MissionRegistry& missions, CoreCallback callback)
        : library_(library), pulser_(pulser), missions_(missions), callback_(callback)
    {}
    virtual ~AbstractDetector() = default;

    void SetPorts(std::vector<PortInfo> ports);

protected:
    // Leaves a port that is already open alone.
    void Detect(PortReceiver receiver);

private:
    std::vector<PortInfo> Ports() const;
    bool Claim(const PortInfo& port, PortReceiver receiver);

    const kiv_module::DeviceLibrary& library_;
    DevicePulser& pulser_;
    const MissionRegistry& missions_;
    const CoreCallback callback_;
    mutable std::mutex mutex_;
    std::vector<PortInfo> ports_;
};

} // namespace kiv_core
