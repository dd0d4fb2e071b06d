#include "core/device_link.h"

#include "core/host_log.h"

namespace kiv_core {

DeviceLink::DeviceLink(CoreCallback callback, ProductId productId,
                       const kiv_module::PluginRegistry& plugins)
    : pulser(library, plugins, productId, callback), receiver(pulser, plugins, callback),
      queue(pulser, callback), sender(queue, pulser, callback), missions(queue, pulser, callback),
      detector(library, pulser, missions, callback), monitor(detector, pulser, callback)
{}

DeviceLink::SetupResult DeviceLink::Setup()
{
    queue.Start();
    kiv_module::PathList files;
    kiv_module::scanDllFolder(files);
    if (!library.load(files)) {
        logText(kFailure, L"Load [DeviceLibrary]Failed!\r\n");
        logText(kFailure, L"Initial Failed.\r\n");
        return kNoDeviceLibrary;
    }
    logText(kProgress, L"Load [DeviceLibrary]\r\n");
    logText(kProgress, L"[WndMonitor] prepare initial\r\n");
    if (!monitor.Start()) {
        logText(kFailure, L"[WndMonitor] Start Failed\r\n");
        return kNoMonitor;
    }
    logText(kProgress, L"core initial complete\r\n");
    return kReady;
}

bool DeviceLink::DetectDevice()
{
    detector.SetPorts(EnumerateDevicePorts());
    const bool started = detector.Start();
    if (started)
        logText(kProgress, L"[DeviceDetector] Start Succeeded\r\n");
    else
        logText(kStep, L"[DeviceDetector] Start Failed\r\n");
    return started;
}

// Whatever could open the port or start the heartbeat again ends before they do.
void DeviceLink::Release()
{
    pulser.Cancel();
    if (monitor.IsRunning()) {
        monitor.Stop(true);
        logText(kProgress, L"Release [WndMonitor]\r\n");
    }
    detector.Join();
    queue.Stop(true);
    pulser.Release();
    logFormat(kProgress, L"%ls: Release [DevicePulser]\r\n", kLogPrefix);
    receiver.WaitIdle();
    library.UnregisterReceiver(DataReceiver::OnData);
}

} // namespace kiv_core
