#include "common/core_api.h"
#include "core/device_link.h"
#include "core/host_log.h"

#include <utility>

using kiv_core::Command;
using kiv_core::DeviceLink;

namespace {

using LinkPointer = std::shared_ptr<DeviceLink>;

// The callback may call the exports too, so any thread may ask for the link. It is never torn down
// as a static object, when the host that its threads report to has gone.
std::mutex linkMutex;
LinkPointer& linkSlot()
{
    static auto* slot = new LinkPointer;
    return *slot;
}

LinkPointer currentLink()
{
    const std::lock_guard lock(linkMutex);
    return linkSlot();
}

LinkPointer exchangeLink(LinkPointer link)
{
    const std::lock_guard lock(linkMutex);
    return std::exchange(linkSlot(), std::move(link));
}

// Gives 0 before CoreSetup and from the start of CoreRelease.
template <typename Action>
int withLink(Action action)
{
    const LinkPointer link = currentLink();
    if (!link)
        return 0;
    if constexpr (std::is_void_v<decltype(action(*link))>)
        return action(*link), 1;
    else
        return action(*link);
}

template <typename Action>
int withCommand(const CommandRecord* record, Action action)
{
    if (!record)
        return 0;
    Command command(*record);
    freeOwnedFrame(*record);
    return withLink([&](DeviceLink& link) { return action(link, std::move(command)); });
}

} // namespace

int CoreSetupLog(kiv_log::Log* log)
{
    kiv_core::setHostLog(log);
    return 1;
}

int CoreSetup(CoreCallback callback, int productId, kiv_module::PluginRegistry* plugins)
try {
    if (!callback || !plugins || currentLink())
        return 0;
    const auto link = std::make_shared<DeviceLink>(callback, productId, *plugins);
    exchangeLink(link);
    return link->Setup();
} catch (const std::exception&) {
    return 0;
}

int CoreRelease()
{
    if (const LinkPointer link = exchangeLink(nullptr))
        link->Release();
    return 1;
}

int CoreDetectDevice()
{
    return withLink([](DeviceLink& link) { return link.DetectDevice(); });
}

int CoreSetRequestClass(int cmdClass)
{
    return withLink([=](DeviceLink& link) { link.pulser.SetRequestClass(cmdClass); });
}

int CoreBeginMission(int missionCode)
{
    return withLink([=](DeviceLink& link) { link.missions.Begin(missionCode); });
}

int CoreAddMissionCommand(const CommandRecord* record)
{
    return withCommand(record, [](DeviceLink& link, Command command) {
        return link.missions.Add(std::move(command));
    });
}

int CoreEndMission()
{
    return withLink([](DeviceLink& link) { return link.missions.End(); });
}

bool CoreMissionExecuting()
{
    return withLink([](DeviceLink& link) { return link.missions.IsExecuting(); });
}

int CoreAloneMission(int missionCode, const CommandRecord* record)
{
    return withCommand(record, [=](DeviceLink& link, Command command) {
        link.sender.AloneMission(missionCode, std::move(command));
    });
}

bool CoreAloneMissionExecuting()
{
    return withLink([](DeviceLink& link) { return link.sender.IsExecuting(); });
}

int CorePostMission(int, const CommandRecord* record)
{
    return withCommand(
        record, [](DeviceLink& link, const Command& command) { link.sender.PostMission(command); });
}

int StartDeviceMonitorService()
{
    return 1;
}

int UninstallService()
{
    return 1;
}
