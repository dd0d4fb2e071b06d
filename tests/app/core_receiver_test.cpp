#include "app/kiv_core_receiver.h"
#include "app/views.h"
#include "common/cmd_class.h"
#include "common/core_message.h"
#include "tests/support/qt/gui.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gmock/gmock.h>

#include <atomic>
#include <numeric>
#include <thread>

using namespace kiv_app;
using testing::ElementsAre;

namespace {

using Frame = std::vector<std::uint8_t>;

// A reply whose data counts up from 1. The sink does not look at the CRC.
Frame reply(std::size_t dataSize, std::uint8_t status = 1)
{
    Frame frame{0x55, 0xAA, 0x55, 0xAA, 0, 0,   1,   0,   0,   0x02, 0x01, 0xAD, 0xB9, 0, 2,     4,
                1,    6,    'A',  'B',  0, 'D', 'E', 'F', 'G', 'H',  16,   0,    0,    0, status};
    frame.resize(31 + dataSize + 4, 0xEE);
    std::iota(frame.begin() + 31, frame.end() - 4, 1);
    return frame;
}

class CoreReceiver : public testing::Test {
protected:
    CoreReceiver()
    {
        const std::tuple<int, Model*, View*> all[]{{1, &device, &deviceView},
                                                   {2, &epprom, &eppromView},
                                                   {3, &mission, &missionView},
                                                   {4, &realtime, &realtimeView}};
        for (const auto& [id, model, view] : all) {
            model->attach(view);
            registry.registerModel(id, model);
        }
    }

    static void event(int message, std::intptr_t wparam = 0, std::intptr_t lparam = 0)
    {
        KivCoreReceiver::onCoreEvent(message, wparam, lparam);
        QCoreApplication::sendPostedEvents();
    }

    static void receive(int type, const Frame& frame)
    {
        event(type, reinterpret_cast<std::intptr_t>(frame.data()), std::ssize(frame));
    }

    DeviceModel device;
    EppromModel epprom;
    MissionModel mission;
    RealtimeModel realtime;
    KivDeviceView deviceView;
    KivEppromView eppromView;
    KivMissionView missionView;
    KivRealtimeView realtimeView;
    ModelRegistry registry;
    KivCoreReceiver receiver{&registry};
};

template <typename Field>
Bytes bytesOf(const Field& field)
{
    return {reinterpret_cast<const std::uint8_t*>(&field), sizeof field};
}

TEST_F(CoreReceiver, EachReplyFillsItsFieldUnlessItIsTooShort)
{
    using Live = KivRealtimeView;
    const struct {
        int type;
        std::size_t size;
        Bytes field;
        void (Live::*signal)(RealtimeModel*) = &Live::SignalStatus;
    } rows[]{
        {5, 28, device.mountBlock},
        {6, 99, realtime.channelBlock, &Live::SignalTransChannel},
        {12, 35, realtime.knobBlock, &Live::SignalTransFBLKnob},
        {13, 10, realtime.stickBlock, &Live::SignalStickPos},
        {14, 22, device.centerSetBlock},
        {15, 3, realtime.engineLiveBlock, &Live::SignalEngineMAG},
        {16, 11, device.engineBlock},
        {18, 20, device.governorGainBlock},
        {19, 49, device.tailGyroBlock},
        {20, 2, bytesOf(device.servoType)},
        {26, 27, device.swashBlock},
        {27, 20, realtime.servoPlaceBlock, &Live::SignalServoPlace},
        {28, 14, realtime.highFreqBlock, &Live::SignalHighFreq},
        {29, 96, device.autopilotBlock},
        {30, 3, device.notchBlock},
        {31, 4, bytesOf(realtime.feedback), &Live::SignalFeedback},
        {35, 4, bytesOf(realtime.voltage), &Live::SignalCurrentVoltage},
        {37, 36, device.gimbalBlock},
        {38, 48, device.versionBlock},
        {41, 20, device.voltageBlock},
        {42, 2, bytesOf(device.receiverType)},
        {43, 8, device.flybarlessBlock},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.type);
        receive(row.type, reply(row.size - 1));
        EXPECT_EQ(row.field.front(), 0);

        const QSignalSpy fired(&realtimeView, row.signal);
        receive(row.type, reply(row.size));
        EXPECT_EQ(row.field.front(), 1);
        EXPECT_EQ(row.field.back(), row.size);
        EXPECT_EQ(fired.size(), 1);
    }
}

TEST_F(CoreReceiver, EveryFrameCarriesTheStatus)
{
    receive(kUnknownFrameType, reply(0));
    EXPECT_TRUE(realtime.failSafe && realtime.fblOn && realtime.governorControl);
    EXPECT_TRUE(realtime.gpsVariant && realtime.headingHold);
    EXPECT_EQ(realtime.controlMode, ControlMode::GpsAtti);
    EXPECT_EQ(realtime.gyroGain, 45);
    EXPECT_THAT(realtime.versionBytes, ElementsAre(2, 4, 1, 6));
    EXPECT_EQ(realtime.hardwareText, QString::fromLatin1("AB\0DEFGH", 8));
    EXPECT_EQ(realtime.errorCode, 16);

    Frame text = reply(0);
    text[9] = 0x22, text[10] = 0x02, text[11] = 0x10, text[12] = 0x46, text[26] = 3;
    receive(kUnknownFrameType, text);
    EXPECT_FALSE(realtime.failSafe || realtime.fblOn || realtime.governorControl);
    EXPECT_FALSE(realtime.gpsVariant || realtime.headingHold);
    EXPECT_EQ(realtime.controlMode, ControlMode::GpsCruise);
    EXPECT_EQ(realtime.errorCode, 16);

    receive(CMDCLASS_MOUNT, Frame(17, 0));
    EXPECT_EQ(realtime.errorCode, 16);
}

TEST_F(CoreReceiver, StatusBytesAndPartialBlocks)
{
    receive(BOOTPING, reply(0, 254));
    EXPECT_TRUE(realtime.loaderMode);
    receive(CMDCLASS_BREAK, reply(0, 254));
    EXPECT_FALSE(realtime.loaderMode);

    for (const int status : {0, 1, 2, 3, 4}) {
        receive(CMDCLASS_STICKPOS, reply(10, status));
        EXPECT_EQ(realtime.stickFlag, status == 2 || status == 3);
    }

    receive(CMDCLASS_CHANNELDATA, reply(99));
    Frame modes = reply(1);
    modes[31] = 9;
    receive(CMDCLASS_SETREMOTEMODE, modes);
    EXPECT_EQ(realtime.channelBlock[0], 9);
    EXPECT_EQ(realtime.channelBlock[1], 2);

    Frame identity = reply(50);
    identity[66] = 0;
    receive(CMDCLASS_VERSION, identity);
    EXPECT_EQ(device.deviceName.size(), 33);
    EXPECT_EQ(device.variantText, "\"#");
}

TEST_F(CoreReceiver, OnlyTheControllerItselfBringsItOnline)
{
    const QSignalSpy first(&deviceView, &KivDeviceView::FirstConn);
    event(COREMSG_DEVICE_ARRIVAL);
    event(COREMSG_MISSION_BEGIN, 20005);
    event(COREMSG_MISSION_FAILED, 20005, 0x02350234);
    EXPECT_FALSE(realtime.online || device.online);
    EXPECT_EQ(mission.commandId, 564);
    EXPECT_EQ(mission.replyId, 565);

    event(COREMSG_DEVICE_FOUND);
    EXPECT_TRUE(realtime.online);
    event(COREMSG_DEVICE_LOST);
    EXPECT_FALSE(realtime.online);
    EXPECT_TRUE(device.online);
    EXPECT_EQ(first.size(), 0);

    event(COREMSG_HEARTBEAT_OK);
    event(COREMSG_HEARTBEAT_OK);
    EXPECT_TRUE(realtime.online);
    EXPECT_EQ(first.size(), 1);
}

TEST_F(CoreReceiver, ABurstFromAnotherThreadArrivesWholeAndInOrder)
{
    std::vector<std::pair<int, int>> seen;
    QObject::connect(&missionView, &KivMissionView::SignalTransMissionComplete,
                     [&](auto* model) { seen.emplace_back(model->missionCode, realtime.voltage); });
    std::thread([] {
        Frame frame = reply(4);
        for (const std::uint8_t step : {1, 2, 3}) {
            std::copy_n(Frame{step, 0, 0, 0}.begin(), 4, frame.begin() + 31);
            KivCoreReceiver::onCoreEvent(35, reinterpret_cast<std::intptr_t>(frame.data()), 39);
            KivCoreReceiver::onCoreEvent(COREMSG_MISSION_DONE, 20000 + step, 0);
        }
    }).join();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{20001, 1}, {20002, 2}, {20003, 3}}));
}

TEST_F(CoreReceiver, ProgressHoldsItsThreadUntilHandledOrShutDown)
{
    std::atomic<int> handled = 0;
    std::atomic<int> handledOnReturn = -1;
    QObject::connect(&missionView, &KivMissionView::SignalTransMissionProgress, [&] { ++handled; });
    std::thread worker([&] {
        KivCoreReceiver::onCoreEvent(COREMSG_MISSION_PROGRESS, 20004, 0x00050002);
        handledOnReturn = handled.load();
    });
    EXPECT_TRUE(waitUntil([&] { return handledOnReturn >= 0; }));
    worker.join();
    EXPECT_EQ(handledOnReturn, 1);
    EXPECT_EQ(mission.total, 5);
    EXPECT_EQ(mission.done, 2);

    worker = std::thread(KivCoreReceiver::onCoreEvent, COREMSG_MISSION_PROGRESS, 20004, 0x00050003);
    receiver.shutDown();
    worker.join();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(handled, 1);
}

} // namespace
