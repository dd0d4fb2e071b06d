#include "app/kiv_core_receiver.h"

#include "app/device_model.h"
#include "app/frame_handlers.h"
#include "common/cmd_class.h"
#include "common/core_message.h"
#include "common/link_frame.h"

#include <QThread>

#include <utility>

using namespace kiv_app;

namespace {

constexpr std::size_t kVersionAt = 14;
constexpr std::size_t kHardwareTextSize = 8;
constexpr std::size_t kErrorCodeAt = 26;

bool carriesFrame(int message)
{
    return (message >= 0 && message < COREMSG_HEARTBEAT_OK) || message == kUnknownFrameType;
}

// Nothing is written back from these, and the upgrade of an older firmware begins with one.
bool isIdentity(int type)
{
    return type == CMDCLASS_VERSION || type == CMDCLASS_DEVICEINFO;
}

void storeStatusWord(RealtimeModel& realtime, std::uint16_t word)
{
    realtime.failSafe = word >> 15 & 1;
    realtime.fblOn = word >> 13 & 1;
    realtime.governorControl = word >> 12 & 1;
    realtime.controlMode = static_cast<ControlMode>(word >> 10 & 3);
    realtime.gpsVariant = word >> 8 & 1;
    realtime.headingHold = word >> 7 & 1;
    realtime.gyroGain = word & 0x7F;
}

void storeIdentity(RealtimeModel& realtime, ByteReader in)
{
    ByteWriter(realtime.versionBytes).bytes(in.bytes(realtime.versionBytes.size()));
    const Bytes text = in.bytes(kHardwareTextSize);
    realtime.hardwareText =
        QString::fromLatin1(reinterpret_cast<const char*>(text.data()), std::ssize(text));
    realtime.errorCode = in.u8();
}

} // namespace

int KivCoreReceiver::onCoreEvent(int message, std::intptr_t wparam, std::intptr_t lparam)
{
    Event event{message, wparam, lparam, {}};
    if (carriesFrame(message) && wparam && lparam > 0) {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(wparam);
        event.frame.assign(bytes, bytes + lparam);
    }
    if (auto* receiver = instance())
        receiver->enqueue(std::move(event));
    return 0;
}

void KivCoreReceiver::shutDown()
{
    const std::lock_guard lock(mutex_);
    shutDown_ = true;
    progressHandled_.notify_all();
}

void KivCoreReceiver::enqueue(Event event)
{
    const bool progress = event.message == COREMSG_MISSION_PROGRESS;
    std::unique_lock lock(mutex_);
    if (progress)
        ++progressPending_;
    QMetaObject::invokeMethod(
        this, [this, queued = std::move(event)] { deliver(queued); }, Qt::QueuedConnection);
    if (progress && QThread::currentThread() != thread())
        progressHandled_.wait(lock, [this] { return progressPending_ == 0 || shutDown_; });
}

void KivCoreReceiver::deliver(const Event& event)
{
    if (models_ && !shutDown_)
        apply(event);
    if (event.message == COREMSG_MISSION_PROGRESS) {
        const std::lock_guard lock(mutex_);
        --progressPending_;
        progressHandled_.notify_all();
    }
}

template <typename Wanted>
void KivCoreReceiver::notify()
{
    if (auto* model = models_->find<Wanted>())
        model->notify();
}

void KivCoreReceiver::apply(const Event& event)
{
    const auto missionCode = static_cast<int>(event.wparam);
    switch (event.message) {
    case COREMSG_HEARTBEAT_OK:
        blockMissed_ = false;
        markOnline();
        report(RealtimeKind::Status);
        return notify<DeviceModel>();
    case COREMSG_DEVICE_LOST:
        if (auto* realtime = models_->find<RealtimeModel>())
            realtime->online = false;
        return report(RealtimeKind::Status);
    case COREMSG_DEVICE_FOUND:
        markOnline();
        return report(RealtimeKind::DeviceActivated);
    case COREMSG_MISSION_BEGIN:
        return setMissionState(missionCode, event.lparam, MissionState::Start);
    case COREMSG_MISSION_DONE:
        // To core any reply is an answer, but a page would take the model's old block for the new.
        return setMissionState(missionCode, event.lparam,
                               std::exchange(blockMissed_, false) ? MissionState::Break
                                                                  : MissionState::Complete);
    case COREMSG_MISSION_FAILED:
        blockMissed_ = false;
        return setMissionState(missionCode, event.lparam, MissionState::Break);
    case COREMSG_MISSION_PROGRESS:
        return setMissionProgress(missionCode, event.lparam);
    default:
        if (!event.frame.empty())
            applyFrame(event.message, event.frame);
        return notify<RealtimeModel>();
    }
}

void KivCoreReceiver::applyFrame(int type, Bytes frame)
{
    markOnline();
    decodeStatusHeader(frame);
    if (!handleFrame(*models_, type, frame) && !isIdentity(type))
        blockMissed_ = true;
}

void KivCoreReceiver::markOnline()
{
    if (auto* device = models_->find<DeviceModel>())
        device->online = true;
    if (auto* realtime = models_->find<RealtimeModel>())
        realtime->online = true;
}

void KivCoreReceiver::report(RealtimeKind kind)
{
    if (auto* realtime = models_->find<RealtimeModel>()) {
        realtime->kind = kind;
        realtime->notify();
    }
}

void KivCoreReceiver::decodeStatusHeader(Bytes frame)
{
    using namespace LinkFrame;
    auto* realtime = models_->find<RealtimeModel>();
    if (!realtime)
        return;
    realtime->kind = RealtimeKind::Status;
    if (frame.size() >= kPayloadAt + kTrailerSize)
        storeStatusWord(*realtime, ByteReader(frame, kFlagsAt).u16());
    if (frame.size() > kErrorCodeAt + kTrailerSize &&
        ByteReader(frame, kCommandIdAt).u16() != kDeviceTextReplyId)
        storeIdentity(*realtime, ByteReader(frame, kVersionAt));
}

void KivCoreReceiver::setMissionState(int missionCode, std::intptr_t lparam, MissionState state)
{
    if (auto* mission = models_->find<MissionModel>()) {
        mission->missionCode = missionCode;
        mission->commandId = lowHalf(lparam);
        mission->replyId = highHalf(lparam);
        mission->state = state;
        mission->notify();
    }
}

void KivCoreReceiver::setMissionProgress(int missionCode, std::intptr_t lparam)
{
    if (auto* mission = models_->find<MissionModel>()) {
        mission->missionCode = missionCode;
        mission->done = lowHalf(lparam);
        mission->total = highHalf(lparam);
        mission->state = MissionState::Progress;
        mission->notify();
    }
}
