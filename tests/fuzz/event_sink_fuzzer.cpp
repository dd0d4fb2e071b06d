#include "app/kiv_core_receiver.h"
#include "app/records/autopilot_record.h"
#include "app/records/center_set_record.h"
#include "app/records/channel_block.h"
#include "app/records/engine_record.h"
#include "app/records/flybarless_record.h"
#include "app/records/gimbal_record.h"
#include "app/records/mount_record.h"
#include "app/records/swash_record.h"
#include "app/records/tail_gyro_record.h"
#include "app/records/version_record.h"
#include "app/records/voltage_record.h"
#include "app/views.h"
#include "common/cmd_class.h"
#include "common/core_message.h"
#include "tests/fuzz/require.h"

#include <QCoreApplication>

#include <fuzzer/FuzzedDataProvider.h>

#include <map>

using namespace kiv_app;

namespace {

using Data = std::vector<std::uint8_t>;
// A mission's state and code, as a signal told them.
using Report = std::pair<MissionState, int>;

constexpr std::size_t kStatusAt = 30;
constexpr std::size_t kDataAt = 31;
constexpr std::size_t kOverhead = 35;

// What a page has read and written back, it reads and writes the same again.
template <typename Record>
void readRecord(Bytes block)
{
    [[maybe_unused]] const Record record = Record::read(ByteReader(block));
    if constexpr (requires(ByteWriter out) { record.write(out); }) {
        Data once(block.size());
        Data twice(block.size());
        record.write(ByteWriter(once));
        Record::read(ByteReader(once)).write(ByteWriter(twice));
        require(once == twice, "a record does not drift");
    }
    if constexpr (requires { record.engineRpm(); })
        require(record.engineRpm() >= 0, "an engine does not turn backwards");
}

struct Slot {
    CmdClass type;
    Bytes block;
    void (*read)(Bytes);
    Data expected = Data(block.size());
};

// The sink with every model and view, beside a plain account of what they should hold.
class Bench {
public:
    Bench()
    {
        attach(device_, deviceView_);
        attach(epprom_, eppromView_);
        attach(mission_, missionView_);
        attach(realtime_, realtimeView_);
        follow(&KivMissionView::SignalMissionStart, MissionState::Start);
        follow(&KivMissionView::SignalTransMissionComplete, MissionState::Complete);
        follow(&KivMissionView::SignalTransMissionBreak, MissionState::Break);
        follow(&KivMissionView::SignalTransMissionProgress, MissionState::Progress);
    }

    void post(int message, int missionCode, std::intptr_t lparam)
    {
        static const std::map<int, MissionState> kStates{
            {COREMSG_MISSION_BEGIN, MissionState::Start},
            {COREMSG_MISSION_DONE, MissionState::Complete},
            {COREMSG_MISSION_FAILED, MissionState::Break},
            {COREMSG_MISSION_PROGRESS, MissionState::Progress}};
        KivCoreReceiver::onCoreEvent(message, missionCode, lparam);
        if (kStates.contains(message))
            posted_.emplace_back(message == COREMSG_MISSION_DONE && cutShort_ ? MissionState::Break
                                                                              : kStates.at(message),
                                 missionCode);
        else if (message >= COREMSG_HEARTBEAT_OK && message <= COREMSG_DEVICE_FOUND)
            online_ = message != COREMSG_DEVICE_LOST;
        if (message == COREMSG_MISSION_DONE || message == COREMSG_MISSION_FAILED ||
            message == COREMSG_HEARTBEAT_OK)
            cutShort_ = false;
    }

    // The frame is gone by the time the event is applied.
    void postFrame(int type, const Data& frame)
    {
        KivCoreReceiver::onCoreEvent(type, reinterpret_cast<std::intptr_t>(frame.data()),
                                     std::ssize(frame));
        online_ = online_ || !frame.empty();
        const std::size_t needed = neededData(type);
        cutShort_ =
            cutShort_ || (!frame.empty() && needed > 0 && frame.size() < kOverhead + needed);
        if (frame.size() >= kOverhead)
            expect(type, frame[kStatusAt], Bytes(frame).subspan(kDataAt, frame.size() - kOverhead));
    }

    void deliverAndCheck()
    {
        QCoreApplication::sendPostedEvents();
        require(reported_ == posted_, "each mission event is told once, in order, and truly");
        require(realtime_.online == online_, "only a sign of the controller shows it online");
        for (const Slot& slot : slots_) {
            require(std::ranges::equal(slot.block, slot.expected),
                    "a block holds its latest whole reply");
            slot.read(slot.block);
        }
        require(realtime_.hardwareText.isEmpty() || realtime_.hardwareText.size() == 8,
                "the hardware text is whole");
        checkEeprom();
    }

private:
    template <typename Wanted>
    void attach(Wanted& model, View& view)
    {
        model.attach(&view);
        registry_.registerModel(Wanted::kId, &model);
    }

    void follow(void (KivMissionView::*signal)(MissionModel*), MissionState state)
    {
        QObject::connect(&missionView_, signal, [this, state](const MissionModel* model) {
            reported_.emplace_back(state, model->missionCode);
        });
    }

    // With less, the mission that the reply answers has failed. The identity is not needed whole.
    std::size_t neededData(int type) const
    {
        static const std::map<int, std::size_t> kOthers{
            {CMDCLASS_EXPORT, 138},      {CMDCLASS_IMPORT, 4},    {CMDCLASS_SETREMOTEMODE, 1},
            {CMDCLASS_GET_SERVOTYPE, 2}, {CMDCLASS_FEEDBACK, 4},  {CMDCLASS_CURRENTVOLTAGE, 4},
            {CMDCLASS_RECEIVER, 2},      {CMDCLASS_DEVICEINFO, 0}};
        if (kOthers.contains(type))
            return kOthers.at(type);
        const auto slot = std::ranges::find(slots_, type, &Slot::type);
        return slot == slots_.end() ? 0 : slot->block.size();
    }

    void expect(int type, std::uint8_t status, Bytes data)
    {
        for (Slot& slot : slots_) {
            const bool switchByte = type == CMDCLASS_SETREMOTEMODE;
            const std::size_t size = switchByte ? 1 : slot.block.size();
            if (slot.type == (switchByte ? CMDCLASS_CHANNELDATA : type) && data.size() >= size)
                std::ranges::copy(data.first(size), slot.expected.begin());
        }
        const std::uint32_t address = ByteReader(data).u32();
        if (type == CMDCLASS_EXPORT && data.size() >= 138)
            exported_[address].assign(data.begin() + 8, data.begin() + 138);
        if (type == CMDCLASS_IMPORT && data.size() >= 4) {
            accepted_[address] |= status != 0;
            refused_ = refused_ || status == 0;
        }
    }

    void checkEeprom()
    {
        require((epprom_.state == EppromState::ImportRefused) == refused_, "a refusal is kept");
        for (std::size_t block = 0; block < 32; ++block) {
            const Data& sent = exported_[block * 128];
            require(epprom_.imported[block] == accepted_[block * 128] &&
                        epprom_.exported[block] == !sent.empty(),
                    "a block counts when its own address was answered");
            require(sent.empty() ||
                        std::ranges::equal(sent, Bytes(epprom_.image).subspan(block * 130, 130)),
                    "an exported block lies at its address");
        }
    }

    DeviceModel device_;
    EppromModel epprom_;
    MissionModel mission_;
    RealtimeModel realtime_;
    KivDeviceView deviceView_;
    KivEppromView eppromView_;
    KivMissionView missionView_;
    KivRealtimeView realtimeView_;
    ModelRegistry registry_;
    KivCoreReceiver receiver_{&registry_};

    std::vector<Slot> slots_{
        {CMDCLASS_MOUNT, device_.mountBlock, readRecord<MountRecord>},
        {CMDCLASS_CENTERSET, device_.centerSetBlock, readRecord<CenterSetRecord>},
        {CMDCLASS_ENGINE, device_.engineBlock, readRecord<EngineRecord>},
        {CMDCLASS_GV1EX, device_.governorGainBlock, readRecord<GovernorGainRecord>},
        {CMDCLASS_TAILGYRO, device_.tailGyroBlock, readRecord<TailGyroRecord>},
        {CMDCLASS_SWASH, device_.swashBlock, readRecord<SwashRecord>},
        {CMDCLASS_NOTCHSET, device_.notchBlock, readRecord<NOTCHSET>},
        {CMDCLASS_AUTOPILOT, device_.autopilotBlock, readRecord<AUTOPILOT>},
        {CMDCLASS_GIMBAL, device_.gimbalBlock, readRecord<GIMBAL>},
        {CMDCLASS_DEVICEINFO, device_.versionBlock, readRecord<VersionRecord>},
        {CMDCLASS_VOLTAGE, device_.voltageBlock, readRecord<VOLTAGE>},
        {CMDCLASS_FLYBARLESS, device_.flybarlessBlock, readRecord<FblAdvancedRecord>},
        {CMDCLASS_CHANNELDATA, realtime_.channelBlock, readRecord<ChannelBlock>},
        {CMDCLASS_FBLKNOB, realtime_.knobBlock, readRecord<FblKnobRecord>},
        {CMDCLASS_STICKPOS, realtime_.stickBlock, readRecord<StickPositions>},
        {CMDCLASS_ENGINEMAG, realtime_.engineLiveBlock, readRecord<EngineLiveRecord>},
        {CMDCLASS_SERVOPLACE, realtime_.servoPlaceBlock, readRecord<ServoPlaceRecord>},
        {CMDCLASS_HFKNOB, realtime_.highFreqBlock, readRecord<HFKNOB>},
    };
    std::vector<Report> posted_, reported_;
    // By address.
    std::map<std::size_t, Data> exported_;
    std::map<std::size_t, bool> accepted_;
    bool cutShort_ = false;
    bool refused_ = false;
    bool online_ = false;
};

// The length is drawn apart from the content, so that a short input reaches every block's edge.
Data anyFrame(FuzzedDataProvider& input)
{
    Data frame(input.ConsumeIntegral<std::uint8_t>(), input.ConsumeIntegral<std::uint8_t>());
    const std::size_t from = input.ConsumeBool() ? kStatusAt : 0;
    ByteWriter(frame, from)
        .bytes(input.ConsumeBytes<std::uint8_t>(input.ConsumeIntegral<std::uint8_t>()));
    return frame;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static const QCoreApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    Bench bench;
    while (input.remaining_bytes() > 0) {
        const int choice = input.ConsumeIntegralInRange(0, 63);
        if (choice < 50) {
            bench.postFrame(choice < 49 ? choice : kUnknownFrameType, anyFrame(input));
        } else if (choice < 63) {
            const int message =
                choice < 62 ? COREMSG_HEARTBEAT_OK + choice - 50 : COREMSG_DEVICE_ARRIVAL;
            const int missionCode = input.ConsumeIntegral<int>();
            bench.post(message, missionCode, input.ConsumeIntegral<std::uint32_t>());
        } else {
            bench.deliverAndCheck();
        }
    }
    bench.deliverAndCheck();
    return 0;
}
