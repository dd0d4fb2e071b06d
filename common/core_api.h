#pragma once

#include "common/command_record.h"
#include "common/core_message.h"
#include "common/export.h"

namespace kiv_log {
class Log;
}
namespace kiv_module {
class PluginRegistry;
}

// What core exports. 1 means accepted; outcomes arrive through the callback. A function that takes
// a record copies its frame before it returns, and frees the frame if the record owns it.
extern "C" {
TOLVAR_EXPORT int CoreSetupLog(kiv_log::Log* log);
// 0 without a device library, -2 when plugging and unplugging cannot be followed.
TOLVAR_EXPORT int CoreSetup(CoreCallback callback, int productId,
                            kiv_module::PluginRegistry* plugins);
// Stops and joins every worker. No callback follows its return.
TOLVAR_EXPORT int CoreRelease();
TOLVAR_EXPORT int CoreDetectDevice();
TOLVAR_EXPORT int CoreSetRequestClass(int cmdClass);
TOLVAR_EXPORT int CoreBeginMission(int missionCode);
TOLVAR_EXPORT int CoreAddMissionCommand(const CommandRecord* record);
TOLVAR_EXPORT int CoreEndMission();
TOLVAR_EXPORT bool CoreMissionExecuting();
TOLVAR_EXPORT int CoreAloneMission(int missionCode, const CommandRecord* record);
TOLVAR_EXPORT bool CoreAloneMissionExecuting();
// Writes the frame once and waits for no reply.
TOLVAR_EXPORT int CorePostMission(int missionCode, const CommandRecord* record);
TOLVAR_EXPORT int StartDeviceMonitorService();
TOLVAR_EXPORT int UninstallService();
}
