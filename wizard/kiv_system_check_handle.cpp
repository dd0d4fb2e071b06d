#include "wizard/kiv_system_check_handle.h"

#include "app/logging.h"
#include "app/records/feedback_record.h"
#include "app/records/voltage_record.h"

using namespace std::chrono_literals;
using Handle = KivSystemCheckHandle;

namespace {

constexpr float kLowestVolts = 3.5F;

constexpr auto kAskForAuto =
    QT_TRANSLATE_NOOP("KivSystemCheckHandle", "Switch to AUTO mode, and START");
constexpr auto kAskForManual =
    QT_TRANSLATE_NOOP("KivSystemCheckHandle", "Switch to MANUAL mode, and STOP");
constexpr auto kNext = QT_TRANSLATE_NOOP("KivSystemCheckHandle", "NEXT");
constexpr auto kStart = QT_TRANSLATE_NOOP("KivSystemCheckHandle", "START");

struct Look {
    const char* outputText;
    const char* imuText;
    bool outputEnabled, otherChecksEnabled, stopEnabled;
};

// clang-format off
// In the order of KivSystemCheckHandle::State.
constexpr Look kLooks[]{
    {kAskForAuto,   kAskForAuto,   true,  true,  false},
    {kAskForAuto,   kAskForAuto,   false, false, false},
    {kNext,         kAskForAuto,   false, false, false},
    {kNext,         kAskForAuto,   true,  false, false},
    {kAskForManual, kAskForAuto,   false, false, false},
    {kAskForAuto,   kAskForManual, false, false, false},
    {kStart,        kAskForAuto,   false, false, true},
};
// clang-format on

bool PassesModeGate(const kiv_app::RealtimeModel& status)
{
    return status.online && !status.failSafe && status.controlMode != kiv_app::ControlMode::Manual;
}

ChannelFunction FunctionOf(const QObject* reverseButton)
{
    return static_cast<ChannelFunction>(reverseButton->property("channel").toUInt());
}

} // namespace

KivSystemCheckHandle::KivSystemCheckHandle(kiv_module::CoreLibrary* core,
                                           kiv_module::PluginRegistry* plugins)
    : link_(core, plugins)
{
    // A coarse timer ends the test up to half a second early or late, before or after 00:0.
    timeoutTimer_.setTimerType(Qt::PreciseTimer);
    countdownTimer_.setTimerType(Qt::PreciseTimer);
    timeoutTimer_.setInterval(std::chrono::seconds(kTestSeconds));
    countdownTimer_.setInterval(1s);
    connect(&timeoutTimer_, &QTimer::timeout, this, &Handle::handleTimeout);
    connect(&countdownTimer_, &QTimer::timeout, this, &Handle::PrintTimeInButton);
}

void KivSystemCheckHandle::Initialize(Ui_Check* form, const char* pictureContext)
{
    form_ = form;
    pictureContext_ = pictureContext;
    axes_ = {{
        {form->up_down_label, ":/png/Resources/updown_check.png",
         ":/png/Resources/updown_check_focus.png", form->PB_UpdownReCheck, form->DPB_UpdownReverse},
        {form->front_back_label, ":/png/Resources/frontback_check.png",
         ":/png/Resources/frontback_check_focus.png", form->PB_FrontbackReCheck,
         form->DPB_FrontbackReverse},
        {form->left_right_label, ":/png/Resources/Leftright_check.png",
         ":/png/Resources/Leftright_check_focus.png", form->PB_LeftrightReCheck,
         form->DPB_LeftrightReverse},
        {form->rudder_label, ":/png/Resources/rudder_check.png",
         ":/png/Resources/rudder_check_foucs.png", form->PB_RudderReCheck, form->DPB_RudderReverse},
    }};
    RestoreAxisImages();

    connect(form->PB_StartCheck, &QPushButton::clicked, this, &Handle::SlotOutputCheck);
    connect(form->PB_IMUCheck, &QPushButton::clicked, this, &Handle::SlotIMUCheck);
    connect(form->PB_START_POWER, &QPushButton::clicked, this, &Handle::handleVoltageCheck);
    connect(form->PB_STOP_POWER, &QPushButton::clicked, this, &Handle::stopVoltageCheck);
    for (const Axis& axis : axes_) {
        connect(axis.recheck, &QPushButton::clicked, this, &Handle::SlotRecheck);
        connect(axis.reverse, &QPushButton::clicked, this, &Handle::SlotReverse);
    }
}

void KivSystemCheckHandle::retranslate()
{
    ShowState();
    for (Axis& axis : axes_)
        Highlight(axis, axis.highlighted);
}

// The output check starts again from its first axis, so that none is left unchecked.
void KivSystemCheckHandle::ResetCheck()
{
    step_ = 0;
    Enter(State::Start);
}

void KivSystemCheckHandle::Enter(State state, int offeredAxis)
{
    state_ = state;
    ShowState();
    for (int i = 0; i < kAxisCount; ++i) {
        axes_[i].recheck->setEnabled(i == offeredAxis);
        axes_[i].reverse->setEnabled(i == offeredAxis);
    }
}

void KivSystemCheckHandle::ShowState()
{
    const Look& look = kLooks[static_cast<int>(state_)];
    form_->PB_StartCheck->setText(tr(look.outputText));
    form_->PB_StartCheck->setEnabled(look.outputEnabled);
    form_->PB_StartCheck->setDefault(state_ == State::AxisDone);
    form_->PB_IMUCheck->setText(tr(look.imuText));
    form_->PB_IMUCheck->setEnabled(look.otherChecksEnabled);
    form_->PB_START_POWER->setText(countdown_ < kTestSeconds ? tr("00:%1").arg(countdown_)
                                                             : tr(kAskForAuto));
    form_->PB_START_POWER->setEnabled(look.otherChecksEnabled);
    form_->PB_STOP_POWER->setEnabled(look.stopEnabled);
}

void KivSystemCheckHandle::ShowResult(Result result)
{
    // In the order of Result.
    static constexpr const char* kPictures[]{"", ":/png/Resources/Engine/true.png",
                                             ":/png/Resources/Engine/false.png"};
    result_ = result;
    form_->VoltageSuccess->setPixmap(QPixmap(kPictures[static_cast<int>(result)]));
}

void KivSystemCheckHandle::Highlight(Axis& axis, bool highlighted)
{
    axis.highlighted = highlighted;
    const char* path = highlighted ? axis.focusPicture : axis.normalPicture;
    axis.label->setPixmap(QPixmap(QCoreApplication::translate(pictureContext_, path)));
}

// Whichever axis it is: a reset may have left one highlighted behind the step counter.
void KivSystemCheckHandle::RestoreAxisImage()
{
    for (Axis& axis : axes_) {
        if (axis.highlighted)
            Highlight(axis, false);
    }
}

void KivSystemCheckHandle::RestoreAxisImages()
{
    for (Axis& axis : axes_)
        Highlight(axis, false);
}

void KivSystemCheckHandle::SlotOutputCheck()
{
    RestoreAxisImage();
    if (step_ == kAxisCount)
        return ResetCheck();
    RequestServoConfig();
    ++step_;
    StartStep(MISSION_FEEDBACK);
}

// A late report can offer a re-check after the check has been interrupted.
void KivSystemCheckHandle::SlotRecheck()
{
    if (step_ > 0)
        StartStep(MISSION_NONE);
}

void KivSystemCheckHandle::StartStep(MissionCode mission)
{
    Enter(State::AxisMoving);
    const FeedbackRequest request{static_cast<std::uint16_t>(step_)};
    link_.send(mission, Request::writeRecord(CMDCLASS_FEEDBACK, request));
}

void KivSystemCheckHandle::RequestServoConfig()
{
    link_.send(MISSION_NONE, Request::read(CMDCLASS_SERVOCFG).orLog({}));
}

void KivSystemCheckHandle::UpdateFeedback(const kiv_app::RealtimeModel* model)
{
    const auto feedback = FeedbackRecord::fromWord(model->feedback);
    const int axis = feedback.step - 1;
    if (axis < 0 || axis >= kAxisCount)
        return;
    const bool armed = std::exchange(feedbackArmed_, !feedback.done());
    if (!feedback.done())
        Highlight(axes_[axis], true);
    else if (armed)
        Enter(feedback.step == kAxisCount ? State::LastAxisDone : State::AxisDone, axis);
}

void KivSystemCheckHandle::SlotReverse(bool bChecked)
{
    const ChannelReverseRecord record{FunctionOf(sender()), bChecked};
    link_.send(MISSION_CHANNEL_REVERSE, Request::writeRecord(CMDCLASS_CHANNELREVERSE, record));
}

void KivSystemCheckHandle::UpdateReverseButtons(Bytes channelBlock)
{
    const auto block = ChannelBlock::read(ByteReader(channelBlock));
    for (const Axis& axis : axes_) {
        if (const ChannelRecord* channel = block.find(FunctionOf(axis.reverse)))
            axis.reverse->SetCheckedState(channel->reversed);
    }
}

void KivSystemCheckHandle::SlotIMUCheck(bool /*bChecked*/)
{
    if (link_.send(MISSION_NONE, Request::read(CMDCLASS_IMUVIEW)))
        ShowIMUCheckRunning();
}

// The answer to a write of the tail servo type arrives here too. It must not upset another check,
// least of all disable the emergency stop.
void KivSystemCheckHandle::UpdateIMUView(const kiv_app::RealtimeModel* /*model*/)
{
    if (state_ == State::Imu)
        ResetCheck();
}

void KivSystemCheckHandle::handleVoltageCheck()
{
    ShowResult(Result::None);
    if (!link_.send(MISSION_VOLTAGE_START, Request::read(CMDCLASS_VOLTAGE_START)))
        return;
    awaitingVoltageStart_ = this;
    ShowVoltageTestRunning();
}

void KivSystemCheckHandle::StartVoltageTimers()
{
    if (awaitingVoltageStart_ != this)
        return;
    awaitingVoltageStart_.clear();
    voltageRead_ = false;
    // The countdown first, so that its last tick, 00:0, falls before the time-out.
    countdownTimer_.start();
    timeoutTimer_.start();
    if (onScreen_)
        link_.poll(CMDCLASS_CURRENTVOLTAGE);
}

void KivSystemCheckHandle::PrintTimeInButton()
{
    if (countdown_ == 0)
        return countdownTimer_.stop();
    --countdown_;
    ShowState();
}

void KivSystemCheckHandle::UpdateVoltage(const kiv_app::RealtimeModel* model)
{
    if (!PassesModeGate(*model))
        InterruptCheck();
    const auto millivolts = static_cast<std::uint16_t>(model->voltage);
    const auto volts = static_cast<float>(VOLTAGE::toVolts(millivolts));
    logProgress(L"cntVoltage: %f\n", volts);
    voltageRead_ = true;
    if (volts < kLowestVolts)
        ShowResult(Result::Failed);
}

void KivSystemCheckHandle::handleTimeout()
{
    if (SendVoltageStop())
        EndVoltageTest(voltageRead_ && result_ != Result::Failed ? Result::Passed : Result::Failed);
}

void KivSystemCheckHandle::stopVoltageCheck()
{
    if (SendVoltageStop())
        EndVoltageTest(Result::None);
}

// Nobody watched the voltage while the page was away, so such a test could only pass falsely.
void KivSystemCheckHandle::DiscardVoltageTest()
{
    if (VoltageTestUnderWay())
        stopVoltageCheck();
    ShowResult(Result::None);
}

bool KivSystemCheckHandle::VoltageTestUnderWay() const
{
    return timeoutTimer_.isActive() || awaitingVoltageStart_ == this;
}

bool KivSystemCheckHandle::SendVoltageStop()
{
    return link_.send(MISSION_NONE, Request::read(CMDCLASS_VOLTAGE_STOP));
}

void KivSystemCheckHandle::EndVoltageTest(Result result)
{
    if (onScreen_)
        link_.pollStatusOnly();
    if (awaitingVoltageStart_ == this)
        awaitingVoltageStart_.clear();
    timeoutTimer_.stop();
    countdownTimer_.stop();
    countdown_ = kTestSeconds;
    ShowResult(result);
    ResetCheck();
}

void KivSystemCheckHandle::InterruptCheck()
{
    if (VoltageTestUnderWay())
        EndVoltageTest(Result::Failed);
    else
        DisableCheck();
}

void KivSystemCheckHandle::UpdateStatus(const kiv_app::RealtimeModel* model)
{
    if (PassesModeGate(*model)) {
        // The block may date from the page's last visit, and must not take the emergency stop away.
        if (std::exchange(blocked_, false) && !VoltageTestUnderWay())
            ResetCheck();
        ready_ = true;
        return;
    }
    RestoreAxisImage();
    step_ = 0;
    blocked_ = true;
    InterruptCheck();
    if (std::exchange(ready_, false))
        RequestServoConfig();
}
