#include "tests/core/host.h"

namespace {

using Missions = Host;
using sim::Fault;
using testing::ElementsAre;

constexpr int kDone = 1028;
constexpr int kBegin = 1029;
constexpr int kFailed = 1033;
constexpr int kProgress = 1034;

TEST_F(Missions, OverlappingMissionsGoOneAtATimeInTheOrderGiven)
{
    connect();
    controller_.hold(sim::kReadMount);
    send(1, prebuilt(CMDCLASS_MOUNT));
    transact(2, {prebuilt(CMDCLASS_SWASH), prebuilt(CMDCLASS_ENGINE), prebuilt(CMDCLASS_GIMBAL)});
    send(3, prebuilt(CMDCLASS_VERSION));
    transact(4, {});
    ASSERT_TRUE(controller_.waitFor(sim::kReadMount));
    EXPECT_TRUE(CoreMissionExecuting());
    EXPECT_TRUE(CoreAloneMissionExecuting());
    EXPECT_THAT(controller_.commands(), ElementsAre(525));

    controller_.release();
    ASSERT_TRUE(await(kDone, 4));

    EXPECT_FALSE(CoreMissionExecuting());
    EXPECT_FALSE(CoreAloneMissionExecuting());
    // Not even a heartbeat comes between them.
    const auto commands = controller_.commands({});
    const auto first = std::ranges::find(commands, 525);
    EXPECT_THAT(std::vector(first, first + 5), ElementsAre(525, 521, 559, 610, 604));
    const std::vector<Report> expected{{kBegin, 1},
                                       {kBegin, 2},
                                       {kBegin, 3},
                                       {kBegin, 4},
                                       {kDone, 1},
                                       {kProgress, 2, 0x30001},
                                       {kProgress, 2, 0x30002},
                                       {kProgress, 2, 0x30003},
                                       {kDone, 2},
                                       {kDone, 3},
                                       {kDone, 4}};
    EXPECT_EQ(missionReports(), expected);
    EXPECT_TRUE(await(COREMSG_HEARTBEAT_OK, count(COREMSG_HEARTBEAT_OK) + 1));
}

TEST_F(Missions, ASingleCommandGetsItsRetryCountOfAttemptsAndATransactionOneMore)
{
    connect();
    controller_.inject({.command = sim::kReadMount, .times = sim::kAlways});
    controller_.inject({.command = sim::kReadSwash, .times = sim::kAlways});
    CommandRecord noAttempt = prebuilt(CMDCLASS_GIMBAL);
    noAttempt.retries = 0;

    send(1, prebuilt(CMDCLASS_MOUNT, 10));
    transact(2, {prebuilt(CMDCLASS_ENGINE), prebuilt(CMDCLASS_SWASH, 10), prebuilt(CMDCLASS_GV1)});
    send(3, noAttempt);
    send(4, prebuilt(CMDCLASS_VERSION));
    ASSERT_TRUE(await(kDone, 2));

    EXPECT_THAT(controller_.commands(), ElementsAre(525, 525, 525, 559, 521, 521, 521, 521, 604));
    auto outcomes = missionReports();
    std::erase_if(outcomes, [](const Report& report) { return report.message == kBegin; });
    const std::vector<Report> expected{{kFailed, 1, 0x020E020D},
                                       {kProgress, 2, 0x30001},
                                       {kFailed, 2, 0x020A0209},
                                       {kDone, 3},
                                       {kDone, 4}};
    EXPECT_EQ(outcomes, expected);
    auto retries = logLines();
    std::erase_if(retries, [](const std::wstring& line) { return !line.starts_with(L"4 try"); });
    EXPECT_THAT(retries,
                ElementsAre(L"4 try 0x020d 0 time, total:3\n", L"4 try 0x020d 1 time, total:3\n",
                            L"4 try 0x020d 2 time, total:3\n", L"4 try 0x0209 1 time, total:3\n",
                            L"4 try 0x0209 2 time, total:3\n", L"4 try 0x0209 3 time, total:3\n"));
}

TEST_F(Missions, ACommandIsRepeatedUntilASoundReplyComes)
{
    connect();
    int done = 0;
    for (const auto kind : {Fault::Silence, Fault::Damaged, Fault::Truncated}) {
        SCOPED_TRACE(kind);
        controller_.clearRequests();
        controller_.inject({.kind = kind, .command = sim::kReadMount, .times = 5});
        CommandRecord endless = prebuilt(CMDCLASS_MOUNT, 20);
        endless.retries = 0xFFFF;
        send(1, endless);
        ASSERT_TRUE(await(kDone, ++done));
        EXPECT_GE(controller_.count(sim::kReadMount), 6);
    }
}

TEST_F(Missions, WithoutAPortEverythingFailsWithoutWaitingForAReply)
{
    const CommandRecord posted = built(CMDCLASS_MOUNT, 0);
    EXPECT_EQ(CorePostMission(1, &posted), 1);
    send(2, prebuilt(CMDCLASS_MOUNT));
    transact(3, {prebuilt(CMDCLASS_SWASH)});

    ASSERT_TRUE(await(kFailed, 2));
    EXPECT_THAT(missionReports(),
                testing::UnorderedElementsAre(Report{kBegin, 2}, Report{kFailed, 2, 0x020E020D},
                                              Report{kBegin, 3}, Report{kFailed, 3, 0x020A0209}));
}

TEST_F(Missions, WritesMadeWithoutAPortDoNotPileUpForTheNextController)
{
    CommandRecord waiting = built(CMDCLASS_MOUNT, 2);
    waiting.intervalMs = kForeverMs;
    // Handed over while the first is still in hand, however slow the machine.
    onReport([waiting](const Report& report) {
        if (report.message == kFailed && report.wparam == 1)
            send(2, waiting);
    });
    send(1, built(CMDCLASS_MOUNT, 1));

    ASSERT_TRUE(await(kFailed, 2));
    connect();
    EXPECT_EQ(controller_.count(sim::kWriteMount), 0);
}

// The owned frames of this test are the address sanitizer's to count.
TEST_F(Missions, OnlyAnOpenTransactionTakesCommandsAndAFrameIsSentAsItWasHandedOver)
{
    connect();
    const CommandRecord refused = built(CMDCLASS_MOUNT, 1);
    EXPECT_EQ(CoreAddMissionCommand(&refused), 0);
    EXPECT_EQ(CoreEndMission(), 0);

    const CommandRecord dropped = built(CMDCLASS_MOUNT, 2);
    CoreBeginMission(1);
    CoreAddMissionCommand(&dropped);

    CommandRecord borrowed = built(CMDCLASS_MOUNT, 3);
    borrowed.ownsFrame = 0;
    CoreBeginMission(2);
    CoreAddMissionCommand(&borrowed);
    borrowed.frame[30] = 4;
    delete[] borrowed.frame;
    EXPECT_FALSE(CoreMissionExecuting());
    EXPECT_EQ(CoreEndMission(), 1);
    EXPECT_EQ(CoreEndMission(), 0);

    ASSERT_TRUE(await(kDone));
    EXPECT_THAT(controller_.commands(), ElementsAre(sim::kWriteMount));
    EXPECT_EQ(controller_.lastData(sim::kWriteMount).at(0), 3);
    EXPECT_THAT(missionReports(),
                ElementsAre(Report{kBegin, 2}, Report{kProgress, 2, 0x10001}, Report{kDone, 2}));
}

TEST_F(Missions, ATransactionExecutesFromItsBeginToJustBeforeItsOutcomeWhichMayStartAnother)
{
    connect();
    onReport([this](const Report& report) {
        if (report.message == kBegin || report.message == kProgress || report.message == kDone) {
            EXPECT_EQ(CoreMissionExecuting(), report.message != kDone);
        }
        if (report == Report{kDone, 1})
            transact(2, {prebuilt(CMDCLASS_SWASH)});
    });
    transact(1, {prebuilt(CMDCLASS_MOUNT)});
    EXPECT_TRUE(await(kDone, 2));
}

TEST_F(Missions, ACommandWaitsForTheHeartbeatOnTheWireAndDoesNotTakeItsReply)
{
    // Reading and writing the mounting block share a reply id.
    controller_.hold(sim::kReadMount);
    controller_.inject({.command = sim::kWriteMount, .times = sim::kAlways});
    CoreSetRequestClass(CMDCLASS_MOUNT);
    controller_.plug();
    ASSERT_TRUE(controller_.waitFor(sim::kReadMount));
    CommandRecord write = built(CMDCLASS_MOUNT, 1);
    write.retries = 1;
    write.intervalMs = 1;
    write.timeoutMs = 300;

    send(1, write);
    controller_.release();

    ASSERT_TRUE(await(kFailed));
    EXPECT_GE(count(COREMSG_HEARTBEAT_OK), 1);
}

TEST_F(Missions, AReplyThatArrivedBeforeASendIsNotItsAnswer)
{
    connect();
    const sim::Bytes reply = sim::frameOf({526, sim::Bytes(40)});
    const sim::Bytes stranger = sim::frameOf({999});
    // Keeps the port's thread busy while a copy of the reply reaches the system's buffer.
    onReport([&](const Report& report) {
        if (report.message == kUnknownFrameType) {
            controller_.sendRaw(reply);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    });
    controller_.inject({.command = sim::kReadMount, .times = sim::kAlways});
    CommandRecord second = prebuilt(CMDCLASS_MOUNT, 300);
    second.retries = 0;
    transact(1, {prebuilt(CMDCLASS_MOUNT), second});
    ASSERT_TRUE(controller_.waitFor(sim::kReadMount));

    sim::Bytes burst;
    for (const auto* frame : {&reply, &reply, &stranger})
        burst.insert(burst.end(), frame->begin(), frame->end());
    controller_.sendRaw(burst);

    ASSERT_TRUE(awaitLog(L"CommandPoster END"));
    EXPECT_THAT(missionReports(), ElementsAre(Report{kBegin, 1}, Report{kProgress, 1, 0x20001},
                                              Report{kFailed, 1, 0x020E020D}));
    EXPECT_EQ(count(CMDCLASS_MOUNT), 3);
    CoreRelease();
}

TEST_F(Missions, ATransactionOutlivesTheControllerLeavingUsbAndComingBack)
{
    connect();
    controller_.inject({.kind = Fault::Replug, .command = sim::kReadSwash});
    CommandRecord interrupted = prebuilt(CMDCLASS_SWASH, 50);
    interrupted.retries = 5000;

    controller_.hold(sim::kReadEngine);
    transact(1, {prebuilt(CMDCLASS_MOUNT), interrupted, prebuilt(CMDCLASS_ENGINE)});
    ASSERT_TRUE(controller_.waitFor(sim::kReadEngine));
    // Another port's removal is handled only when the detector has finished its pass.
    sim::UsbSerialPort other(0x1234, 1);
    other.plug();
    other.unplug();
    ASSERT_TRUE(awaitLog(L"拔出设备不是当前正在使用的设备"));
    EXPECT_EQ(count(COREMSG_DEVICE_FOUND), 1);
    controller_.release();

    ASSERT_TRUE(await(kDone));
    EXPECT_EQ(count(kProgress), 3);
    EXPECT_EQ(count(COREMSG_DEVICE_LOST), 2);
    EXPECT_TRUE(await(COREMSG_HEARTBEAT_OK, count(COREMSG_HEARTBEAT_OK) + 1));
}

TEST_F(Missions, UnpluggingFailsTheTransactionButOnlyAfterTheReplyHasHadItsTime)
{
    connect();
    controller_.inject({.kind = Fault::Unplug, .command = sim::kReadSwash});
    const auto start = sim::Clock::now();

    transact(1, {prebuilt(CMDCLASS_SWASH, 500), prebuilt(CMDCLASS_ENGINE)});

    ASSERT_TRUE(await(kFailed));
    EXPECT_GE(sim::Clock::now() - start, std::chrono::milliseconds(500));
    EXPECT_THAT(missionReports(), ElementsAre(Report{kBegin, 1}, Report{kFailed, 1, 0x020A0209}));
}

TEST_F(Missions, PostedFramesGoOnceAndWholeBetweenTheFramesOfATransaction)
{
    connect();
    constexpr int kCount = 200;
    std::vector<CommandRecord> writes;
    while (writes.size() < kCount)
        writes.push_back(built(CMDCLASS_MOUNT, 1));

    transact(1, writes);
    for (int i = 0; i < kCount; ++i) {
        const CommandRecord posted = built(CMDCLASS_AUTOPILOT, 1);
        CorePostMission(2, &posted);
    }

    ASSERT_TRUE(await(kDone));
    EXPECT_TRUE(controller_.waitFor(sim::kWriteAutopilot, kCount));
    EXPECT_EQ(controller_.commands().size(), 2 * kCount);
    EXPECT_EQ(count(kBegin), 1);
}

} // namespace
