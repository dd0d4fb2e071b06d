#include "core/abstract_sender.h"

namespace kiv_core {

bool AbstractSender::Exchange(const Command& command, bool endsWithPort)
{
    const auto path = OpenPath();
    if (!path)
        return false;
    // An empty write has the library deliver what it still holds, before a reply is expected.
    library_.WritePort(*path, nullptr, 0);
    ExpectReply(command.replyId);
    Send(*path, command);
    return WaitReply(command.timeout, endsWithPort);
}

bool AbstractSender::PostFrame(const Command& command)
{
    const auto path = OpenPath();
    if (path)
        Send(*path, command);
    return path.has_value();
}

std::optional<std::wstring> AbstractSender::OpenPath() const
{
    const std::lock_guard lock(mutex_);
    if (!portOpen_ || cancelled_)
        return std::nullopt;
    return platform::portPath(port_.portName);
}

// A write that fails shows as a missing reply.
void AbstractSender::Send(const std::wstring& path, const Command& command)
{
    if (!command.frame.empty())
        library_.WritePort(path, command.frame.data(), static_cast<int>(command.frame.size()));
}

void AbstractSender::ExpectReply(std::uint16_t replyId)
{
    const std::lock_guard lock(mutex_);
    ++latestSend_;
    awaitedId_ = replyId;
    replied_ = false;
}

bool AbstractSender::WaitReply(std::chrono::milliseconds timeout, bool endsWithPort)
{
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, timeout,
                      [&] { return replied_ || cancelled_ || (endsWithPort && !portOpen_); });
    return replied_;
}

AbstractSender::SendNumber AbstractSender::LatestSend() const
{
    const std::lock_guard lock(mutex_);
    return latestSend_;
}

void AbstractSender::SignalReply(std::uint16_t id, SendNumber arrivedAfter)
{
    {
        const std::lock_guard lock(mutex_);
        if (id != awaitedId_ || arrivedAfter != latestSend_)
            return;
        replied_ = true;
    }
    changed_.notify_all();
}

void AbstractSender::Rest(std::chrono::milliseconds time)
{
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, time, [this] { return cancelled_; });
}

void AbstractSender::Cancel()
{
    const std::lock_guard lock(mutex_);
    cancelled_ = true;
    changed_.notify_all();
}

bool AbstractSender::IsCancelled() const
{
    const std::lock_guard lock(mutex_);
    return cancelled_;
}

void AbstractSender::Connect(const PortInfo& port)
{
    const std::lock_guard lock(mutex_);
    port_ = port;
    portOpen_ = true;
}

bool AbstractSender::ClosePort()
{
    const std::wstring path = platform::portPath(ConnectedPort().portName);
    if (library_.ClosePort(path) != kiv_module::DeviceLibrary::kSucceeded)
        return false;
    const std::lock_guard lock(mutex_);
    portOpen_ = false;
    deviceAnswered_ = false;
    changed_.notify_all();
    return true;
}

PortInfo AbstractSender::ConnectedPort() const
{
    const std::lock_guard lock(mutex_);
    return port_;
}

bool AbstractSender::IsPortOpen() const
{
    const std::lock_guard lock(mutex_);
    return portOpen_;
}

void AbstractSender::SetDeviceAnswered()
{
    const std::lock_guard lock(mutex_);
    deviceAnswered_ = true;
}

bool AbstractSender::HasDeviceAnswered() const
{
    const std::lock_guard lock(mutex_);
    return deviceAnswered_;
}

} // namespace kiv_core
