// Exports every name of core but the last that is looked up. None of them may ever be called.
#include "common/export.h"

#include <cstdlib>

#define TRAP(name)                                                                                 \
    extern "C" TOLVAR_EXPORT void name()                                                           \
    {                                                                                              \
        std::abort();                                                                              \
    }

TRAP(CoreSetupLog)
TRAP(CoreSetup)
TRAP(CoreDetectDevice)
TRAP(CoreRelease)
TRAP(StartDeviceMonitorService)
TRAP(UninstallService)
TRAP(CoreBeginMission)
TRAP(CoreAddMissionCommand)
TRAP(CoreEndMission)
TRAP(CoreMissionExecuting)
TRAP(CoreAloneMission)
TRAP(CoreAloneMissionExecuting)
TRAP(CorePostMission)
