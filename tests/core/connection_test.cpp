#include "tests/core/host.h"

#include <QSerialPort>

namespace {

using Connection = Host;
using sim::Fault;

TEST_F(Connection, FindsAControllerThatWasPluggedInBeforeTheStartAndOpensNoOtherPort)
{
    // A fresh link has seen no arrival, so only CoreDetectDevice can find the controller.
    static platform::Event heartbeat;
    CoreRelease();
    sim::UsbSerialPort otherVendor(0x1234, 0x0008);
    sim::UsbSerialPort otherProduct(0xFFF0, 0x0009);
    otherVendor.plug();
    otherProduct.plug();
    controller_.plug();
    const auto callback = [](int message, std::intptr_t, std::intptr_t) {
        if (message == COREMSG_HEARTBEAT_OK)
            heartbeat.set();
        return 0;
    };
    ASSERT_EQ(CoreSetup(callback, kProductId, &plugins_), 1);
    CoreSetRequestClass(BOOTPING);

    EXPECT_EQ(CoreDetectDevice(), 1);

    ASSERT_TRUE(heartbeat.wait(kPatience));
    EXPECT_FALSE(otherVendor.wasOpened());
    EXPECT_FALSE(otherProduct.wasOpened());
}

TEST_F(Connection, AnArrivalLeadsToFoundAndThenToHeartbeats)
{
    connect();

    std::vector<int> order;
    for (const Report& report : reports()) {
        if (std::ranges::count(order, report.message) == 0)
            order.push_back(report.message);
    }
    EXPECT_THAT(order, testing::ElementsAre(0x8000, 1027, 23, 1025));
    EXPECT_EQ(
        controller_.requests().front().frame,
        (sim::Bytes{0x55, 0xAA, 0x55, 0xAA, 0x1E, 0, 1, 0, 0, 1, 1, 0, 0x80, 0, 0, 0,    0,
                    0,    0,    0,    0,    0,    0, 0, 0, 0, 0, 0, 0, 0,    0, 0, 0x3E, 0x33}));
}

TEST_F(Connection, TheFourthSilentPollInARowReportsTheLossAndPollingGoesOn)
{
    controller_.inject({.kind = Fault::Silence, .times = sim::kAlways});
    onReport([this](const Report& report) {
        if (report.message != COREMSG_DEVICE_LOST || count(COREMSG_DEVICE_LOST) > 1)
            return;
        // The heartbeat waits for this callback, so the count cannot run on.
        EXPECT_TRUE(controller_.waitFor(sim::kPing, 4));
        EXPECT_EQ(controller_.count(), 4);
        controller_.clearFaults();
    });
    controller_.plug();

    EXPECT_TRUE(await(COREMSG_HEARTBEAT_OK));
    EXPECT_EQ(count(COREMSG_DEVICE_FOUND), 1);
}

TEST_F(Connection, UnpluggingIsReportedTwiceAndTheControllerIsFoundAgainUnderAnyName)
{
    connect();
    controller_.unplug();
    ASSERT_TRUE(await(COREMSG_DEVICE_LOST, 2));

    int heartbeats = count(COREMSG_HEARTBEAT_OK);
    controller_.plug();
    ASSERT_TRUE(await(COREMSG_HEARTBEAT_OK, heartbeats + 1));
    EXPECT_EQ(count(COREMSG_DEVICE_LOST), 2);

    controller_.replugUnderNewName();
    ASSERT_TRUE(await(COREMSG_DEVICE_FOUND, 3));
    heartbeats = count(COREMSG_HEARTBEAT_OK);
    EXPECT_TRUE(await(COREMSG_HEARTBEAT_OK, heartbeats + 1));
}

TEST_F(Connection, AControllerThatIsBackBeforeItsRemovalIsHandledIsOpenedAfresh)
{
    connect();
    platform::Event replugged;
    onReport([&](const Report& report) {
        if (report.message == COREMSG_DEVICE_ARRIVAL)
            replugged.wait(kPatience);
    });
    sim::UsbSerialPort holdsUpTheMonitor(0x1234, 1);
    holdsUpTheMonitor.plug();
    controller_.unplug();
    controller_.plug();
    replugged.set();

    EXPECT_TRUE(await(COREMSG_DEVICE_FOUND, 2));
    send(20004, prebuilt(CMDCLASS_VERSION));
    EXPECT_TRUE(await(COREMSG_MISSION_DONE));
    CoreRelease();
}

TEST_F(Connection, OtherControllersComingAndGoingLeaveTheOpenPortAlone)
{
    // While ours is silent, every arrival starts a detection pass.
    CoreSetRequestClass(CMDCLASS_RECEIVER);
    controller_.plug();
    ASSERT_TRUE(awaitLog(L"2 DevicePulser: Cannot Acquire 42 class command\n"));

    std::array<sim::UsbSerialPort, 3> others{{{0xFFF0, 8}, {0xFFF0, 8}, {0xFFF0, 8}}};
    for (auto& other : others)
        other.plug();
    others[0].unplug();
    ASSERT_TRUE(awaitLog(L"拔出设备不是当前正在使用的设备"));

    CoreSetRequestClass(BOOTPING);
    EXPECT_TRUE(await(COREMSG_HEARTBEAT_OK));
    EXPECT_EQ(count(COREMSG_DEVICE_FOUND), 1);
    EXPECT_EQ(count(COREMSG_DEVICE_LOST), 0);
    EXPECT_FALSE(others[1].wasOpened() || others[2].wasOpened());
}

TEST_F(Connection, APortThatWillNotOpenIsPassedOver)
{
    // The fixture's controller has the lower port number, and another user of the port has it.
    platform::Event taken;
    onReport([&](const Report&) { taken.wait(kPatience); });
    controller_.plug();
    QSerialPort otherUser(QString::fromStdString(controller_.portPath()));
    EXPECT_TRUE(otherUser.open(QIODevice::ReadWrite));
    sim::Controller second;
    second.plug();
    taken.set();

    EXPECT_TRUE(second.waitFor(sim::kPing));
    EXPECT_THAT(logLines(), testing::Contains(L"2  FAILED\n"));
    EXPECT_EQ(controller_.count(), 0);
    CoreRelease();
}

TEST_F(Connection, ANewRequestClassIsPolledFromThenOn)
{
    connect();
    CoreSetRequestClass(CMDCLASS_CHANNELDATA);
    ASSERT_TRUE(await(CMDCLASS_CHANNELDATA, 5));

    const auto commands = controller_.commands({});
    const auto firstNew = std::ranges::find(commands, sim::kReadChannels);
    EXPECT_THAT(std::vector(firstNew, commands.end()), testing::Each(sim::kReadChannels));
}

} // namespace
