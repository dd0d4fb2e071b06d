#pragma once

#include "core/command_sender.h"
#include "core/data_receiver.h"
#include "core/wnd_monitor.h"

namespace kiv_core {

// Everything that lives from CoreSetup to CoreRelease.
struct DeviceLink {
    enum SetupResult : int { kReady = 1, kNoDeviceLibrary = 0, kNoMonitor = -2 };

    DeviceLink(CoreCallback callback, ProductId productId,
               const kiv_module::PluginRegistry& plugins);

    SetupResult Setup();
    bool DetectDevice();
    // Joins every thread. Missions that are not over by then are reported as failed.
    void Release();

    kiv_module::DeviceLibrary library;
    DevicePulser pulser;
    DataReceiver receiver;
    MissionQueue queue;
    CommandSender sender;
    MissionRegistry missions;
    DeviceDetector detector;
    WndMonitor monitor;
};

} // namespace kiv_core
