#include "app/core_library.h"
#include "app/mission_code.h"

#include <gtest/gtest.h>

using namespace kiv_module;

namespace {

void expectUnbound(const CoreLibrary& core)
{
    const CommandRecord record;
    for (const int result :
         {core.CoreSetupLog(nullptr), core.CoreSetup(nullptr, kProductId, nullptr),
          core.CoreDetectDevice(), core.CoreSetRequestClass(BOOTPING),
          core.CoreBeginMission(MISSION_MOUNT), core.CoreAddMissionCommand(&record),
          core.CoreEndMission(), core.CoreAloneMission(MISSION_MOUNT, &record)})
        EXPECT_EQ(result, -1);
    EXPECT_EQ(core.StartDeviceMonitorService(), -100);
    EXPECT_TRUE(core.CoreMissionExecuting());
    core.CorePostMission(MISSION_MOUNT, &record);
    core.UninstallService();
    core.CoreRelease();
}

TEST(CoreLibrary, RefusesEverythingUntilALibraryHasEveryExport)
{
    CoreLibrary core;
    expectUnbound(core);

    ASSERT_TRUE(platform::findExport(platform::loadLibrary(PARTIAL_CORE), "CorePostMission"));
    PathList paths{PARTIAL_CORE};
    EXPECT_FALSE(core.load(paths));
    expectUnbound(core);

    paths.push_back(moduleDirectory(nullptr) / "libcore.so");
    ASSERT_TRUE(core.load(paths));
    EXPECT_EQ(paths, PathList{PARTIAL_CORE});
    EXPECT_EQ(core.StartDeviceMonitorService(), 1);
    EXPECT_FALSE(core.CoreMissionExecuting());
}

} // namespace
