#include "app/core_library.h"

#include "app/kiv_core_receiver.h"

namespace kiv_module {
namespace {

constexpr int kNoService = -100;

// A frame that never reaches core still has to be freed.
int refuse(const CommandRecord* record)
{
    freeOwnedFrame(*record);
    return CoreLibrary::kRefused;
}

} // namespace

bool CoreLibrary::bind(platform::LibraryHandle library)
{
    Exports found;
    const bool complete = resolve(library, "CoreSetupLog", found.setupLog) &&
                          resolve(library, "CoreSetup", found.setup) &&
                          resolve(library, "CoreDetectDevice", found.detectDevice) &&
                          resolve(library, "CoreRelease", found.release) &&
                          resolve(library, "StartDeviceMonitorService", found.startService) &&
                          resolve(library, "UninstallService", found.uninstallService) &&
                          resolve(library, "CoreBeginMission", found.begin) &&
                          resolve(library, "CoreAddMissionCommand", found.add) &&
                          resolve(library, "CoreEndMission", found.end) &&
                          resolve(library, "CoreMissionExecuting", found.executing) &&
                          resolve(library, "CoreAloneMission", found.alone) &&
                          resolve(library, "CoreAloneMissionExecuting", found.aloneExecuting) &&
                          resolve(library, "CorePostMission", found.post) &&
                          resolve(library, "CoreSetRequestClass", found.setRequestClass);
    exports_ = complete ? found : Exports{};
    return complete;
}

int CoreLibrary::CoreSetupLog(kiv_log::Log* log) const
{
    return exports_.setupLog ? exports_.setupLog(log) : kRefused;
}

int CoreLibrary::CoreSetup(CoreCallback callback, ProductId productId,
                           PluginRegistry* plugins) const
{
    return exports_.setup ? exports_.setup(callback, productId, plugins) : kRefused;
}

int CoreLibrary::CoreDetectDevice() const
{
    return exports_.detectDevice ? exports_.detectDevice() : kRefused;
}

void CoreLibrary::CoreRelease() const
{
    // core joins its workers, and one of them may be waiting for this thread.
    if (auto* receiver = KivCoreReceiver::instance())
        receiver->shutDown();
    if (exports_.release)
        exports_.release();
}

int CoreLibrary::StartDeviceMonitorService() const
{
    return exports_.startService ? exports_.startService() : kNoService;
}

void CoreLibrary::UninstallService() const
{
    if (exports_.uninstallService)
        exports_.uninstallService();
}

int CoreLibrary::CoreSetRequestClass(CmdClass cmdClass) const
{
    return exports_.setRequestClass ? exports_.setRequestClass(cmdClass) : kRefused;
}

int CoreLibrary::CoreBeginMission(int missionCode) const
{
    return CoreMissionExecuting() ? kRefused : exports_.begin(missionCode);
}

int CoreLibrary::CoreAddMissionCommand(const CommandRecord* record) const
{
    return CoreMissionExecuting() ? refuse(record) : exports_.add(record);
}

int CoreLibrary::CoreEndMission() const
{
    return CoreMissionExecuting() ? kRefused : exports_.end();
}

bool CoreLibrary::CoreMissionExecuting() const
{
    return !exports_.executing || exports_.executing();
}

int CoreLibrary::CoreAloneMission(int missionCode, const CommandRecord* record) const
{
    return exports_.alone ? exports_.alone(missionCode, record) : refuse(record);
}

void CoreLibrary::CorePostMission(int missionCode, const CommandRecord* record) const
{
    if (exports_.post)
        exports_.post(missionCode, record);
    else
        refuse(record);
}

} // namespace kiv_module
