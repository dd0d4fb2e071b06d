#include "core/abstract_detector.h"

#include "core/host_log.h"

#include <algorithm>

namespace kiv_core {

std::vector<PortInfo> EnumerateDevicePorts()
{
    auto ports = platform::listUsbPorts();
    std::erase_if(ports, [](const PortInfo& port) {
        return port.hardwareId.find(L"VID_FFF0&PID_0008") == std::wstring::npos;
    });
    return ports;
}

void AbstractDetector::SetPorts(std::vector<PortInfo> ports)
{
    const std::lock_guard lock(mutex_);
    ports_ = std::move(ports);
}

std::vector<PortInfo> AbstractDetector::Ports() const
{
    const std::lock_guard lock(mutex_);
    return ports_;
}

void AbstractDetector::Detect(PortReceiver receiver)
{
    logFormat(kProgress, L"AbstractDetector.Do: \n");
    const auto ports = Ports();
    if (ports.empty())
        logFormat(kFailure, L"没有扫描到任何设备\n");
    const bool found = !pulser_.IsPortOpen() && std::ranges::any_of(ports, [&](auto& port) {
        return Claim(port, receiver);
    });
    // A controller that restarts during a transfer is no news, and the transaction's end brings
    // the heartbeat back.
    if (found && !missions_.IsExecuting()) {
        callback_(COREMSG_DEVICE_FOUND, 0, 0);
        logFormat(kStep, L"starting [Device] ");
        logOutcome(pulser_.Start());
    }
    logFormat(kProgress, L"--------------END--------------\n");
}

bool AbstractDetector::Claim(const PortInfo& port, PortReceiver receiver)
{
    const std::wstring path = platform::portPath(port.portName);
    logFormat(kStep, L"独占设备 %ls{%ls}", port.description.c_str(), port.portName.c_str());
    if (!logOutcome(library_.OpenPort(path) == kiv_module::DeviceLibrary::kSucceeded))
        return false;

    logFormat(kStep, L"注册设备端口{%ls} ", port.portName.c_str());
    if (!logOutcome(library_.RegisterReceiver(receiver, path), L" SUCCEEDED\n", L"FAILED\n")) {
        library_.ClosePort(path);
        return false;
    }
    // Only now may a retrying command use the port: its reply would have had nowhere to go.
    pulser_.Connect(port);
    return true;
}

} // namespace kiv_core
