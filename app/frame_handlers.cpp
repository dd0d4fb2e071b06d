#include "app/frame_handlers.h"

#include "app/device_model.h"
#include "app/epprom_model.h"
#include "app/logging.h"
#include "app/realtime_model.h"
#include "common/cmd_class.h"
#include "common/link_frame.h"

#include <functional>

namespace kiv_app {
namespace {

constexpr std::uint8_t kStatusInLoader = 254;
constexpr std::size_t kDeviceNameSize = 33;
constexpr std::size_t kVariantTextSize = 17;
// An exported block follows its address and its length.
constexpr std::size_t kExportHeadSize = 8;

struct Reply {
    std::uint8_t status;
    ByteReader data;
};

struct Handler {
    CmdClass type;
    std::size_t dataSize;
    std::function<void(const ModelRegistry&, Reply)> apply;
    RealtimeKind kind;
};

template <typename Target>
Handler row(CmdClass type, std::size_t dataSize, std::function<void(Target&, Reply)> store,
            RealtimeKind kind = RealtimeKind::Status)
{
    auto apply = [store](const ModelRegistry& models, Reply reply) {
        if (auto* model = models.find<Target>())
            store(*model, reply);
    };
    return {type, dataSize, apply, kind};
}

template <std::size_t Size>
void readField(ByteReader& in, Block<Size>& block)
{
    ByteWriter(block).bytes(in.bytes(Size));
}

void readField(ByteReader& in, std::uint16_t& word)
{
    word = in.u16();
}

void readField(ByteReader& in, std::uint32_t& word)
{
    word = in.u32();
}

// A reply whose data is one field of a model.
template <typename Target, typename Field>
Handler row(CmdClass type, Field Target::*field, RealtimeKind kind = RealtimeKind::Status)
{
    auto store = [field](Target& model, Reply reply) { readField(reply.data, model.*field); };
    return row<Target>(type, sizeof(Field), store, kind);
}

QString zeroTerminated(Bytes field)
{
    const auto length = std::ranges::find(field, 0) - field.begin();
    return QString::fromUtf8(reinterpret_cast<const char*>(field.data()), length);
}

void storeIdentity(DeviceModel& device, Reply reply)
{
    device.deviceName = zeroTerminated(reply.data.bytes(kDeviceNameSize));
    device.variantText = zeroTerminated(reply.data.bytes(kVariantTextSize));
}

void storeExportedBlock(EppromModel& epprom, Reply reply)
{
    const std::uint32_t address = ByteReader(reply.data.bytes(kExportHeadSize)).u32();
    epprom.storeExported(address, reply.data.bytes(EppromModel::kBlockSize));
    epprom.notify();
}

void storeImportAnswer(EppromModel& epprom, Reply reply)
{
    epprom.acknowledgeImported(reply.data.u32(), reply.status);
    epprom.notify();
}

void storeSwitchByte(RealtimeModel& realtime, Reply reply)
{
    realtime.channelBlock.front() = reply.data.u8();
}

void storeSticks(RealtimeModel& realtime, Reply reply)
{
    readField(reply.data, realtime.stickBlock);
    realtime.stickFlag = reply.status == 2 || reply.status == 3;
}

void storeLoaderMode(RealtimeModel& realtime, Reply reply)
{
    realtime.loaderMode = reply.status == kStatusInLoader;
}

const std::vector<Handler>& handlers()
{
    using Device = DeviceModel;
    using Live = RealtimeModel;
    using Kind = RealtimeKind;
    static const std::vector<Handler> table{
        row<Live>(CMDCLASS_BREAK, 0, [](Live& live, Reply) { live.loaderMode = false; }),
        row<EppromModel>(CMDCLASS_EXPORT, kExportHeadSize + EppromModel::kBlockSize,
                         storeExportedBlock),
        row<EppromModel>(CMDCLASS_IMPORT, sizeof(std::uint32_t), storeImportAnswer),
        row<Device>(CMDCLASS_VERSION, kDeviceNameSize + kVariantTextSize, storeIdentity),
        row(CMDCLASS_MOUNT, &Device::mountBlock),
        row(CMDCLASS_CHANNELDATA, &Live::channelBlock, Kind::Channel),
        row<Live>(CMDCLASS_SETREMOTEMODE, 1, storeSwitchByte, Kind::Channel),
        row(CMDCLASS_FBLKNOB, &Live::knobBlock, Kind::FblKnob),
        row<Live>(CMDCLASS_STICKPOS, sizeof(Live::stickBlock), storeSticks, Kind::StickPos),
        row(CMDCLASS_CENTERSET, &Device::centerSetBlock),
        row(CMDCLASS_ENGINEMAG, &Live::engineLiveBlock, Kind::EngineMag),
        row(CMDCLASS_ENGINE, &Device::engineBlock),
        row(CMDCLASS_GV1EX, &Device::governorGainBlock),
        row(CMDCLASS_TAILGYRO, &Device::tailGyroBlock),
        row(CMDCLASS_GET_SERVOTYPE, &Device::servoType),
        row<Live>(BOOTPING, 0, storeLoaderMode),
        row<Device>(CMDCLASS_FIRMWARE_BLOCK, 0, [](Device& device, Reply) { device.notify(); }),
        row(CMDCLASS_SWASH, &Device::swashBlock),
        row(CMDCLASS_SERVOPLACE, &Live::servoPlaceBlock, Kind::ServoPlace),
        row(CMDCLASS_HFKNOB, &Live::highFreqBlock, Kind::HighFreq),
        row(CMDCLASS_AUTOPILOT, &Device::autopilotBlock),
        row(CMDCLASS_NOTCHSET, &Device::notchBlock),
        row(CMDCLASS_FEEDBACK, &Live::feedback, Kind::Feedback),
        row(CMDCLASS_CURRENTVOLTAGE, &Live::voltage, Kind::CurrentVoltage),
        // The end of the IMU check shares its frame type with the servo type's answer.
        row<Live>(
            CMDCLASS_SET_SERVOTYPE, 0, [](Live&, Reply) {}, Kind::ImuFinished),
        row(CMDCLASS_GIMBAL, &Device::gimbalBlock),
        row(CMDCLASS_DEVICEINFO, &Device::versionBlock),
        row(CMDCLASS_VOLTAGE, &Device::voltageBlock),
        row(CMDCLASS_RECEIVER, &Device::receiverType),
        row(CMDCLASS_FLYBARLESS, &Device::flybarlessBlock),
    };
    return table;
}

void logDeviceText(Bytes frame)
{
    const auto* text = reinterpret_cast<const char*>(frame.data());
    logDevice(L"%ls", QString::fromLatin1(text, std::ssize(frame)).toStdWString().c_str());
}

} // namespace

bool handleFrame(const ModelRegistry& models, int type, Bytes frame)
{
    using namespace LinkFrame;
    if (type == CMDCLASS_DEVICE_TEXT)
        logDeviceText(frame);

    const auto handler = std::ranges::find(handlers(), type, &Handler::type);
    if (handler == handlers().end())
        return true;
    if (frame.size() < kReplyDataAt + handler->dataSize + kTrailerSize)
        return handler->dataSize == 0;
    handler->apply(models, {frame[kReplyStatusAt], ByteReader(frame, kReplyDataAt)});
    if (auto* realtime = models.find<RealtimeModel>())
        realtime->kind = handler->kind;
    return true;
}

} // namespace kiv_app
