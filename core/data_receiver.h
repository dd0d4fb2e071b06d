#pragma once

#include "common/byte_io.h"
#include "common/plugin_registry.h"
#include "core/abstract_sender.h"
#include "platform/event.h"

#include <atomic>

namespace kiv_core {

// Has the plug-ins decode what the port delivers, and passes each frame to the host and then to
// the request that waits for it. Runs on the device library's thread. There is one at a time.
class DataReceiver {
public:
    DataReceiver(AbstractSender& link, const kiv_module::PluginRegistry& plugins,
                 CoreCallback callback);
    ~DataReceiver() { instance_ = nullptr; }

    static int OnData(int unused, const std::uint8_t* data, int length);
    // Gives a delivery in progress 100 ms to end.
    void WaitIdle();

private:
    void Receive(const std::uint8_t* data, int length);
    void Dispatch(int type, Bytes frame, AbstractSender::SendNumber arrivedAfter);

    // The device library calls a plain function, without a context.
    static inline std::atomic<DataReceiver*> instance_ = nullptr;

    AbstractSender& link_;
    const kiv_module::PluginRegistry& plugins_;
    const CoreCallback callback_;
    platform::Event idle_;
};

} // namespace kiv_core
