#include "pages/kiv_form_gimbal.h"

#include <cmath>

namespace {
constexpr double kGainScale = 10.0;
constexpr double kSameGainWithin = 1e-6F;
} // namespace

KivFormGimbal::KivFormGimbal(kiv_module::CoreLibrary* core, kiv_module::PluginRegistry* plugins,
                             MissionCode mission, MissionCode defaultMission)
    : CAnimationForm(core, plugins, mission, defaultMission)
{
    setupUi(Widget());
    form_.setupUi(widget);
    pitch_ = {form_.PitchMin,      form_.PitchCenter,    form_.PitchMax,
              form_.PitchFeedback, form_.DPB_PITCH_SIGN, form_.label_7};
    roll_ = {form_.RollMin,      form_.RollCenter,    form_.RollMax,
             form_.RollFeedback, form_.DPB_ROLL_SIGN, form_.label_8};

    connect(PB_DEFAULT, &QPushButton::clicked, this, &KivFormGimbal::DefaultParameter);
    connect(form_.PitchCmdSpeed, &KivSpinBox::edited, this, &KivFormGimbal::WriteJIT);
    ConnectServo(pitch_);
    ConnectServo(roll_);
    SetupProxy();
}

void KivFormGimbal::ConnectServo(const ServoWidgets& servo)
{
    for (const KivSpinBox* travel : {servo.min, servo.center, servo.max})
        connect(travel, &KivSpinBox::edited, this, &KivFormGimbal::WriteJIT);
    connect(servo.gain, &KivDoubleSpinBox::edited, this, &KivFormGimbal::WriteJIT);
    connect(servo.sign, &QPushButton::clicked, this, &KivFormGimbal::WriteJIT);
}

void KivFormGimbal::retranslate()
{
    retranslateUi(Widget());
    form_.retranslateUi(widget);
}

void KivFormGimbal::WriteJIT()
{
    if (IsShown())
        WriteForShown();
}

void KivFormGimbal::FillPayload(CommandRecord* record)
{
    const auto speed = static_cast<std::uint16_t>(form_.PitchCmdSpeed->value());
    GIMBAL{speed, pitch_.shown(), roll_.shown()}.write(requestData(record));
}

void KivFormGimbal::OnUpdate(const GIMBAL& gimbal)
{
    const auto showing = ShowingRecord();
    stored_ = gimbal;
    form_.PitchCmdSpeed->setValue(gimbal.pitchSpeed);
    pitch_.show(gimbal.pitch);
    roll_.show(gimbal.roll);
    MarkChanged();
}

void KivFormGimbal::MarkChanged()
{
    HighlightWidget(form_.PitchCmdSpeed->value() == stored_.pitchSpeed, form_.PitchCmdSpeed);
    pitch_.mark(stored_.pitch);
    roll_.mark(stored_.roll);
}

GIMBAL::Servo KivFormGimbal::ServoWidgets::shown() const
{
    const double signedGain = sign->isChecked() ? gain->value() : -gain->value();
    return {min->value(), center->value(), max->value(),
            static_cast<float>(signedGain * kGainScale)};
}

void KivFormGimbal::ServoWidgets::show(const GIMBAL::Servo& servo) const
{
    min->setValue(servo.min);
    center->setValue(servo.center);
    max->setValue(servo.max);
    gain->setValue(std::abs(servo.gain) / kGainScale);
    sign->SetCheckedState(servo.gain > 0);
}

void KivFormGimbal::ServoWidgets::mark(const GIMBAL::Servo& stored) const
{
    HighlightWidget(min->value() == stored.min, min);
    HighlightWidget(center->value() == stored.center, center);
    HighlightWidget(max->value() == stored.max, max);
    HighlightWidget(std::abs(double{shown().gain} - stored.gain) < kSameGainWithin, gainHeading);
}
