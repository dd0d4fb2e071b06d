#pragma once

#include "common/cmd_class.h"
#include "common/core_api.h"
#include "common/module.h"

namespace kiv_module {

// The program's way into core. While no library is bound, every call fails without effect.
class CoreLibrary : public Module {
public:
    static constexpr int kRefused = -1;

    int CoreSetupLog(kiv_log::Log* log) const;
    int CoreSetup(CoreCallback callback, ProductId productId, PluginRegistry* plugins) const;
    int CoreDetectDevice() const;
    void CoreRelease() const;
    int StartDeviceMonitorService() const;
    void UninstallService() const;
    int CoreSetRequestClass(CmdClass cmdClass) const;

    // These three are refused while a transaction executes.
    int CoreBeginMission(int missionCode) const;
    int CoreAddMissionCommand(const CommandRecord* record) const;
    int CoreEndMission() const;
    bool CoreMissionExecuting() const;

    int CoreAloneMission(int missionCode, const CommandRecord* record) const;
    void CorePostMission(int missionCode, const CommandRecord* record) const;

protected:
    bool bind(platform::LibraryHandle library) override;

private:
    struct Exports {
        decltype(::CoreSetupLog)* setupLog = nullptr;
        decltype(::CoreSetup)* setup = nullptr;
        decltype(::CoreDetectDevice)* detectDevice = nullptr;
        decltype(::CoreRelease)* release = nullptr;
        decltype(::StartDeviceMonitorService)* startService = nullptr;
        decltype(::UninstallService)* uninstallService = nullptr;
        decltype(::CoreBeginMission)* begin = nullptr;
        decltype(::CoreAddMissionCommand)* add = nullptr;
        decltype(::CoreEndMission)* end = nullptr;
        decltype(::CoreMissionExecuting)* executing = nullptr;
        decltype(::CoreAloneMission)* alone = nullptr;
        decltype(::CoreAloneMissionExecuting)* aloneExecuting = nullptr;
        decltype(::CorePostMission)* post = nullptr;
        decltype(::CoreSetRequestClass)* setRequestClass = nullptr;
    };
    Exports exports_;
};

} // namespace kiv_module
