#include "wizard/content_swashplate.h"

#include "app/global_cfg.h"
#include "app/records/flybarless_record.h"

void CContentSwashplate::SetupContent(QWidget* host)
{
    form_.setupUi(host);
    ConnectSignals();
}

void CContentSwashplate::RetranslateContent(QWidget* host)
{
    form_.retranslateUi(host);
    // Renews the words of the buttons that have any.
    for (KivPushButton* button : DirectionButtons())
        button->checkStateChanged(button->isChecked());
}

RadioChoice<SwashRecord::Type> CContentSwashplate::Types() const
{
    using enum SwashRecord::Type;
    return {{form_.RB_H1, H1},     {form_.RB_H3, H3},   {form_.RB_HR3, HR3},
            {form_.RB_H140, H140}, {form_.RB_HE3, HE3}, {form_.RB_H4, H4}};
}

SwashRecord::PerServo<CContentSwashplate::ServoRow> CContentSwashplate::Servos() const
{
    return {{{form_.pB_AUXFlags, form_.TrimLeft, form_.spinBox, form_.Place1},
             {form_.pB_PitchFlags, form_.TrimFront, form_.spinBox_2, form_.Place2},
             {form_.pB_ElevFlags, form_.TrimRight, form_.spinBox_3, form_.Place5},
             {form_.pB_AileFlags, form_.TrimBack, form_.spinBox_4, form_.Place4}}};
}

std::array<CContentSwashplate::MixRow, 3> CContentSwashplate::Mixes() const
{
    return {{{form_.label_26, form_.DPB_AileSign, form_.sB_AileMix},
             {form_.label_27, form_.DPB_ElevSign, form_.sB_ElevMix},
             {form_.label_30, form_.DPB_PitchSign, form_.sB_Pitch}}};
}

QList<KivPushButton*> CContentSwashplate::DirectionButtons() const
{
    QList<KivPushButton*> buttons;
    for (const MixRow& mix : Mixes())
        buttons.append(mix.sign);
    for (const ServoRow& servo : Servos())
        buttons.append(servo.direction);
    return buttons;
}

void CContentSwashplate::ConnectSignals()
{
    const auto write = &CContentSwashplate::writeSwashType;
    for (QAbstractButton* button : Types().buttons())
        connect(button, &QAbstractButton::clicked, this, write);
    for (KivPushButton* button : DirectionButtons())
        connect(button, &QAbstractButton::clicked, this, write);
    for (KivSpinBox* box : {form_.SB_Rotation, form_.sB_AileMix, form_.sB_ElevMix, form_.sB_Pitch})
        connect(box, &KivSpinBox::edited, this, write);
    for (const ServoRow& servo : Servos())
        WriteOncePerDrag(servo.trim, &CContentSwashplate::lowFreqWriteSwashType);
    WriteOncePerDrag(form_.Slider_Rotation, &CContentSwashplate::lowFreqWriteSwashType);
}

void CContentSwashplate::ApplyModelLook()
{
    if (GlobalCfg::instance()->controllerModel != 3)
        return;
    for (KivPushButton* button : DirectionButtons())
        button->ClearPixmaps();
}

SwashRecord CContentSwashplate::ShownRecord() const
{
    SwashRecord record;
    record.type = Types().checked().value_or(SwashRecord::Type::None);
    record.rotation = static_cast<std::int16_t>(form_.Slider_Rotation->value());
    for (std::size_t i = 0; const ServoRow& servo : Servos()) {
        record.reversed[i] = servo.direction->isChecked();
        record.trim[i++] = static_cast<std::int8_t>(servo.trim->value());
    }
    for (std::size_t i = 0; const MixRow& mix : Mixes()) {
        const int amount = mix.amount->value();
        record.mix[i++] = static_cast<std::int8_t>(mix.sign->isChecked() ? -amount : amount);
    }
    return record;
}

void CContentSwashplate::SetFromRecord(Bytes block)
{
    const auto showing = ShowingRecord();
    lastRead_ = SwashRecord::read(ByteReader(block));
    Types().check(lastRead_.type);
    ShowOnSlider(form_.Slider_Rotation, lastRead_.rotation);
    for (std::size_t i = 0; const ServoRow& servo : Servos()) {
        servo.direction->SetCheckedState(lastRead_.reversed[i]);
        ShowOnSlider(servo.trim, lastRead_.trim[i++]);
    }
    for (std::size_t i = 0; const MixRow& mix : Mixes()) {
        mix.sign->SetCheckedState(lastRead_.mix[i] < 0);
        mix.amount->setValue(std::abs(lastRead_.mix[i++]));
    }
    MarkChanged();
}

void CContentSwashplate::MarkChanged()
{
    const SwashRecord shown = ShownRecord();
    HighlightChoice(shown.type == lastRead_.type, Types().buttons());
    HighlightWidget(shown.reversed == lastRead_.reversed, form_.label);
    HighlightWidget(form_.SB_Rotation->value() == lastRead_.rotation, form_.GB_ROTATION);
    const auto mixes = Mixes();
    for (std::size_t i = 0; i < mixes.size(); ++i)
        HighlightWidget(shown.mix[i] == lastRead_.mix[i], mixes[i].label);
    const auto servos = Servos();
    for (std::size_t i = 0; i < servos.size(); ++i)
        HighlightSlider(shown.trim[i] == lastRead_.trim[i], servos[i].trim, servos[i].trimReadout);
}

void CContentSwashplate::FillPayload(CommandRecord* record)
{
    ShownRecord().write(requestData(record));
}

void CContentSwashplate::WriteForShown()
{
    Write(kProductId, CMDCLASS_SWASH, MISSION_SWASH);
}

void CContentSwashplate::RequestForShown()
{
    Read(kProductId, CMDCLASS_SWASH, MISSION_SWASH);
}

void CContentSwashplate::OnShown()
{
    Link().poll(CMDCLASS_SERVOPLACE);
}

void CContentSwashplate::handleDefault()
{
    ReadFlagged(kProductId, CMDCLASS_SWASH, DefaultMission());
}

void CContentSwashplate::writeSwashType()
{
    if (IsShown())
        Send(Mission(), PayloadRequest(CMDCLASS_SWASH));
}

void CContentSwashplate::OnUpdatePlace(kiv_app::RealtimeModel* model)
{
    const auto knobs = FblKnobRecord::read(ByteReader(model->knobBlock));
    SetMixShown(knobs.stabiliser == FblKnobRecord::Stabiliser::On);
    const auto places = ServoPlaceRecord::read(ByteReader(model->servoPlaceBlock));
    for (std::size_t i = 0; const ServoRow& servo : Servos())
        servo.output->setValue(places.output[i++]);
}

void CContentSwashplate::SetMixShown(bool stabiliserOn)
{
    form_.sB_AileMix->setHidden(stabiliserOn);
    form_.sB_ElevMix->setHidden(stabiliserOn);
    MarkChanged();
}
