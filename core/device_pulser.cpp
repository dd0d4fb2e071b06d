#include "core/device_pulser.h"

#include "core/host_log.h"

namespace kiv_core {
namespace {

constexpr std::chrono::milliseconds kPauseWithoutRequest{100};

} // namespace

DevicePulser::DevicePulser(const kiv_module::DeviceLibrary& library,
                           const kiv_module::PluginRegistry& plugins, ProductId productId,
                           CoreCallback callback)
    : AbstractSender(library), plugins_(plugins), productId_(productId), callback_(callback)
{}

bool DevicePulser::Start()
{
    const std::lock_guard lock(suspensionMutex_);
    Wake();
    return suspended_ || (!IsCancelled() && Thread::Start());
}

void DevicePulser::Suspend()
{
    {
        const std::lock_guard lock(suspensionMutex_);
        suspended_ = true;
    }
    Stop(true);
}

void DevicePulser::Resume()
{
    {
        const std::lock_guard lock(suspensionMutex_);
        suspended_ = false;
    }
    Start();
}

void DevicePulser::SetRequestClass(int cmdClass)
{
    if (requestClass_.exchange(cmdClass) != cmdClass)
        Wake();
}

void DevicePulser::Release()
{
    logFormat(kProgress, L"Device.Release:\n");
    logFormat(kStep, L"Closing Port %ls ", ConnectedPort().friendlyName.c_str());
    Stop(false);
    logOutcome(ClosePort(), L"SUCCEEDED\n", L"FAILED\n");
    Stop(true);
    callback_(COREMSG_DEVICE_LOST, 0, 0);
}

void DevicePulser::OnBegin()
{
    logFormat(kProgress, L"Device.Thread: Begin\n");
}

void DevicePulser::OnEnd()
{
    logFormat(kProgress, L"Device.Thread: End\n");
}

void DevicePulser::RunOnce()
try {
    const int cmdClass = requestClass_;
    if (CommandRecord record; plugins_.acquireCommand(&record, productId_, cmdClass, false)) {
        Poll(Command(record));
    } else {
        logFormat(kFailure, L"DevicePulser: Cannot Acquire %d class command\n", cmdClass);
        Sleep(kPauseWithoutRequest);
    }
} catch (const std::exception&) {
    Sleep(kPauseWithoutRequest);
}

void DevicePulser::Poll(const Command& request)
{
    if (Exchange(request, true)) {
        misses_ = 0;
        callback_(COREMSG_HEARTBEAT_OK, 0, 0);
    } else if (IsCancelled() || (IsStopping() && !IsPortOpen())) {
        // Cut short by a release, which reports the loss itself.
        Stop(false);
    } else if (++misses_ > request.retries) {
        misses_ = 0;
        callback_(COREMSG_DEVICE_LOST, 0, 0);
        return;
    }
    Sleep(request.interval);
}

} // namespace kiv_core
