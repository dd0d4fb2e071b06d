#include "tests/core/host.h"

#include <future>

namespace {

using Release = Host;

TEST_F(Release, WithoutADeviceItReportsOneLossAndEverythingAfterItIsRefused)
{
    EXPECT_EQ(CoreRelease(), 1);
    EXPECT_EQ(CoreRelease(), 1);
    const CommandRecord late = built(CMDCLASS_MOUNT, 1);
    EXPECT_EQ(CoreAloneMission(1, &late), 0);
    EXPECT_EQ(CoreDetectDevice(), 0);

    EXPECT_THAT(reports(), testing::ElementsAre(Report{COREMSG_DEVICE_LOST}));
}

TEST_F(Release, CutsEveryWaitShortFailsWhatIsLeftAndClosesThePort)
{
    connect();
    controller_.inject({.command = sim::kWriteMount, .times = sim::kAlways});
    CommandRecord endless = built(CMDCLASS_MOUNT, 1);
    endless.retries = 0xFFFF;
    endless.intervalMs = kForeverMs;
    endless.timeoutMs = 0xFFFFFFFF;
    transact(1, {built(CMDCLASS_MOUNT, 2), built(CMDCLASS_SWASH, 3)});
    send(2, endless);
    ASSERT_TRUE(controller_.waitFor(sim::kWriteMount));

    ASSERT_EQ(std::async(CoreRelease).wait_for(kPatience), std::future_status::ready);

    EXPECT_FALSE(controller_.portOpen());
    EXPECT_THAT(controller_.commands(), testing::ElementsAre(sim::kWriteMount));
    const auto all = reports();
    EXPECT_THAT(std::vector(all.end() - 3, all.end()),
                testing::ElementsAre(Report{COREMSG_MISSION_FAILED, 1, 0x020E020F},
                                     Report{COREMSG_MISSION_FAILED, 2, 0x020E020F},
                                     Report{COREMSG_DEVICE_LOST}));
}

// The program's own thread must get through, or it could never let the callback go.
class BlockedCallback : public Host, public testing::WithParamInterface<int> {};

TEST_P(BlockedCallback, HoldsUpNoExportButReleaseWhichWaitsForIt)
{
    platform::Event letGo;
    std::atomic<int> inside = 0;
    onReport([&](const Report& report) {
        if (report.message == GetParam()) {
            ++inside;
            EXPECT_TRUE(letGo.wait(kPatience));
            std::this_thread::yield();
            --inside;
        }
    });
    controller_.plug();
    if (GetParam() == COREMSG_MISSION_PROGRESS) {
        ASSERT_TRUE(await(COREMSG_HEARTBEAT_OK));
        transact(1, {prebuilt(CMDCLASS_MOUNT), prebuilt(CMDCLASS_SWASH)});
    }
    ASSERT_TRUE(await(GetParam()));

    const CommandRecord ping = prebuilt(BOOTPING);
    CoreSetRequestClass(CMDCLASS_CHANNELDATA);
    EXPECT_EQ(CoreDetectDevice(), 1);
    CorePostMission(2, &ping);
    send(3, ping);
    transact(4, {ping});
    CoreMissionExecuting();
    CoreAloneMissionExecuting();

    letGo.set();
    CoreRelease();
    EXPECT_EQ(inside, 0);
    EXPECT_EQ(count(COREMSG_MISSION_DONE) + count(COREMSG_MISSION_FAILED),
              count(COREMSG_MISSION_BEGIN));
}

INSTANTIATE_TEST_SUITE_P(OnEveryThread, BlockedCallback,
                         testing::Values<int>(COREMSG_DEVICE_ARRIVAL, COREMSG_DEVICE_FOUND,
                                              BOOTPING, COREMSG_HEARTBEAT_OK,
                                              COREMSG_MISSION_PROGRESS));

} // namespace
