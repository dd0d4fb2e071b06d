#include "core/wnd_monitor.h"

#include "common/api_error.h"
#include "core/host_log.h"

#include <algorithm>

namespace kiv_core {

bool WndMonitor::Start()
{
    if (IsRunning())
        return true;
    logFormat(kStep, L"WndMonitor: Register KIV-USB Device\r\n");
    if (!watcher_.subscribe()) {
        logFormat(kFailure, L"WndMonitor: %ls",
                  FormatApiError(L"RegisterDeviceNotification").c_str());
        return false;
    }
    logFormat(kProgress, L"WndMonitor: Complete Register KIV-USB Device\r\n");
    return Thread::Start();
}

void WndMonitor::RunOnce()
{
    if (const auto change = watcher_.next())
        OnDeviceChange(*change);
}

void WndMonitor::OnEnd()
{
    logFormat(kProgress, L"WndMonitor: ...END...\r\n");
}

void WndMonitor::OnDeviceChange(const platform::PortChange& change)
{
    if (change.kind == platform::PortChange::kArrival)
        OnArrival();
    else
        OnRemoval(change.portName);
}

void WndMonitor::OnArrival()
{
    callback_(COREMSG_DEVICE_ARRIVAL, 0, 0);
    logFormat(kProgress, L"WndMonitor.DBT_DEVICEARRIVAL:\n");
    if (pulser_.HasDeviceAnswered())
        return;
    detector_.SetPorts(EnumerateDevicePorts());
    logFormat(kStep, L"starting [DeviceDetector]");
    logOutcome(detector_.Start());
}

void WndMonitor::OnRemoval(const std::wstring& removedPort)
{
    logFormat(kProgress, L"WndMonitor.DBT_DEVICEREMOVECOMPLETE:\n");
    logFormat(kDeviceText, L"device remove, checking device\r\n");
    // A pass in progress may be opening the very port that has gone.
    detector_.Join();

    // The list alone would mislead: a controller that restarts can be back under the same name
    // by now, while the port that is held open is dead.
    const std::wstring ourPort = pulser_.ConnectedPort().portName;
    const auto isOurs = [&](const PortInfo& port) { return port.portName == ourPort; };
    if (removedPort != ourPort && std::ranges::any_of(EnumerateDevicePorts(), isOurs)) {
        logFormat(kProgress, L"拔出设备不是当前正在使用的设备\n");
        return;
    }
    callback_(COREMSG_DEVICE_LOST, 0, 0);
    pulser_.Release();
}

} // namespace kiv_core
