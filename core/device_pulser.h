#pragma once

#include "common/plugin_registry.h"
#include "core/abstract_sender.h"
#include "core/thread.h"

namespace kiv_core {

// The heartbeat: polls the controller whenever no mission needs the link.
class DevicePulser final : public kiv_common::Thread, public AbstractSender {
public:
    DevicePulser(const kiv_module::DeviceLibrary& library,
                 const kiv_module::PluginRegistry& plugins, ProductId productId,
                 CoreCallback callback);
    ~DevicePulser() override { Stop(true); }

    // Polls now or, while suspended, as soon as it is resumed.
    bool Start() override;
    // Frees the link: cuts the pause short, but waits for the end of an exchange on the wire.
    void Suspend();
    void Resume();

    // A new class is polled without waiting for the end of the pause.
    void SetRequestClass(int cmdClass);
    // Closes the port, stops polling and reports the device lost.
    void Release();

private:
    void OnBegin() override;
    void RunOnce() override;
    void OnEnd() override;
    void Poll(const Command& request);

    const kiv_module::PluginRegistry& plugins_;
    const ProductId productId_;
    const CoreCallback callback_;
    std::atomic<int> requestClass_ = -1;
    int misses_ = 0;

    std::mutex suspensionMutex_;
    bool suspended_ = false;
};

} // namespace kiv_core
