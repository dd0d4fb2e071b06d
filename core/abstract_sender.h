#pragma once

#include "common/device_library.h"
#include "core/command.h"
#include "platform/usb_ports.h"

#include <condition_variable>
#include <mutex>
#include <optional>

namespace kiv_core {

using platform::PortInfo;

// The controller's port, and the one request at a time that waits on it for a reply.
class AbstractSender {
public:
    // Counts the requests that have waited for a reply.
    using SendNumber = std::uint64_t;

    // False at once without an open port. When the port closes under it, the wait still takes its
    // time: that time is part of what a restarting controller is given to come back.
    bool SendAndWait(const Command& command) { return Exchange(command, false); }
    // Writes without waiting for anything. Safe beside an exchange.
    bool PostFrame(const Command& command);
    // The pause between two attempts.
    void Rest(std::chrono::milliseconds time);
    // Ends every wait and refuses every send from now on.
    void Cancel();
    bool IsCancelled() const;

    // The receive path notes the number as bytes come in, and names it when it has decoded them,
    // so that a reply never answers a request that was sent after it arrived.
    SendNumber LatestSend() const;
    void SignalReply(std::uint16_t id, SendNumber arrivedAfter);

    void Connect(const PortInfo& port);
    // The port in use, or else the last one.
    PortInfo ConnectedPort() const;
    bool IsPortOpen() const;
    void SetDeviceAnswered();
    bool HasDeviceAnswered() const;

protected:
    explicit AbstractSender(const kiv_module::DeviceLibrary& library) : library_(library) {}
    ~AbstractSender() = default;

    bool Exchange(const Command& command, bool endsWithPort);
    bool ClosePort();

private:
    std::optional<std::wstring> OpenPath() const;
    void Send(const std::wstring& path, const Command& command);
    void ExpectReply(std::uint16_t replyId);
    bool WaitReply(std::chrono::milliseconds timeout, bool endsWithPort);

    const kiv_module::DeviceLibrary& library_;

    // Never held during a call into the device library or the host.
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    PortInfo port_;
    bool portOpen_ = false;
    bool deviceAnswered_ = false;
    bool cancelled_ = false;
    SendNumber latestSend_ = 0;
    std::uint16_t awaitedId_ = 0;
    bool replied_ = false;
};

} // namespace kiv_core
