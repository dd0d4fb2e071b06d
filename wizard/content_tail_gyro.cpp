#include "wizard/content_tail_gyro.h"

#include "app/logging.h"

#include <cstdio>

namespace {

constexpr auto kNoTailGyroCommand =
    L"CContentTailGyro.WriteForShown: Acquire CMDCLASS_TAILGYRO Failed\n";
constexpr auto kNoServoTypeCommand =
    L"CContentTailGyro.WriteForShown: Acquire CMDCLASS_SET_SERVOTYPE Failed\n";
constexpr auto kNoImmediateCommand =
    L"CContentTailGyro.ImmediateWriteTailGyro: Acquire CMDCLASS_TAILGYRO Failed\n";

} // namespace

RadioChoice<TailGyroRecord::Direction> CContentTailGyro::Directions() const
{
    using enum TailGyroRecord::Direction;
    return {{form_.RB_Reverse, Reverse}, {form_.RB_Normal, Normal}};
}

RadioChoice<TailServoType> CContentTailGyro::ServoTypes() const
{
    using enum TailServoType;
    return {{form_.RB_ServoType_0, Analog50Hz},         {form_.RB_ServoType_1, Digital760us333Hz},
            {form_.RB_ServoType_2, Digital1520us165Hz}, {form_.RB_ServoType_3, Digital1520us270Hz},
            {form_.RB_ServoType_4, Digital1520us333Hz}, {form_.RB_ServoType_5, Digital760us560Hz},
            {form_.RB_ServoType_6, Digital1520us125Hz}};
}

void CContentTailGyro::ConnectSignals()
{
    for (QAbstractButton* button : Directions().buttons())
        connect(button, &QAbstractButton::clicked, this, &CContentTailGyro::ImmediateWriteTailGyro);
    for (QAbstractButton* button : ServoTypes().buttons())
        connect(button, &QAbstractButton::clicked, this,
                &CContentTailGyro::ImmediateWriteServoType);
    for (QSlider* limit : {form_.Limit1, form_.Limit2}) {
        WriteOncePerDrag(
            limit, [this] { ImmediateWriteTailGyroLowFreq(); }, [this] { WriteDraggedLimit(); });
    }
}

void CContentTailGyro::SetupContent(QWidget* host)
{
    form_.setupUi(host);
    ConnectSignals();
    // The gyro's gain is set on the transmitter, and the status bar shows it.
    form_.groupBox_2->hide();
}

void CContentTailGyro::RetranslateContent(QWidget* host)
{
    const QString gain = form_.label_HeadHoldingGain->text();
    form_.retranslateUi(host);
    if (gain.endsWith('%'))
        form_.label_HeadHoldingGain->setText(gain);
}

TailGyroRecord CContentTailGyro::ShownRecord() const
{
    return {.direction = Directions().checked().value_or(TailGyroRecord::Direction::None),
            .limit = {static_cast<std::uint8_t>(form_.Limit1->value()),
                      static_cast<std::uint8_t>(form_.Limit2->value())}};
}

TailServoType CContentTailGyro::ShownServoType() const
{
    return ServoTypes().checked().value_or(TailServoType::Analog50Hz);
}

void CContentTailGyro::SetFromRecord(Bytes block)
{
    using enum TailGyroRecord::Direction;
    const auto showing = ShowingRecord();
    lastRead_ = TailGyroRecord::read(ByteReader(block));
    Directions().check(lastRead_.direction == Normal ? Normal : Reverse);
    ShowOnSlider(form_.Limit1, lastRead_.limit[0]);
    ShowOnSlider(form_.Limit2, lastRead_.limit[1]);
    form_.label_HeadHoldingGain->setText(QString::number(lastRead_.headHoldingGain) + '%');
    MarkChanged();
}

void CContentTailGyro::SetServoType(std::uint16_t word)
{
    ServoTypes().check(ServoTypeRecord::fromWord(word).type);
    MarkChanged();
}

void CContentTailGyro::MarkChanged()
{
    const TailGyroRecord shown = ShownRecord();
    HighlightChoice(shown.direction == lastRead_.direction, Directions().buttons());
    HighlightSlider(shown.limit[0] == lastRead_.limit[0], form_.Limit1, form_.spinBox);
    HighlightSlider(shown.limit[1] == lastRead_.limit[1], form_.Limit2, form_.spinBox_2);
}

void CContentTailGyro::GetTailGyroData(CommandRecord* record) const
{
    ShownRecord().write(requestData(record));
}

void CContentTailGyro::GetServoTypeData(CommandRecord* record) const
{
    const ServoTypeRecord servo{ShownServoType()};
    logProgress(L"CContentTailGyro.GetServoTypeData:%d\n", static_cast<int>(servo.type));
    servo.write(requestData(record));
}

Request CContentTailGyro::TailGyroRequest() const
{
    return Request::write(CMDCLASS_TAILGYRO, [this](CommandRecord* out) { GetTailGyroData(out); });
}

Request CContentTailGyro::ServoTypeRequest() const
{
    return Request::write(CMDCLASS_SET_SERVOTYPE,
                          [this](CommandRecord* out) { GetServoTypeData(out); });
}

bool CContentTailGyro::SendBothBlocks(MissionCode mission, const Request& gyro,
                                      const Request& servoType)
{
    return SendBatch(mission,
                     {gyro.orLog(kNoTailGyroCommand), servoType.orLog(kNoServoTypeCommand)});
}

void CContentTailGyro::WriteBothBlocks(MissionCode mission)
{
    if (SendBothBlocks(mission, TailGyroRequest(), ServoTypeRequest()))
        showsDefaults_ = false;
}

// Defaults fill both blocks and are not marked, so the half left unwritten would pass for stored.
void CContentTailGyro::WriteEdit(MissionCode mission, const Request& block)
{
    if (showsDefaults_)
        WriteBothBlocks(Mission());
    else
        Send(mission, block);
}

void CContentTailGyro::WriteForShown()
{
    if (IsShown())
        WriteBothBlocks(MISSION_TAILGYRO);
}

void CContentTailGyro::RequestForShown()
{
    if (opacity() <= kNearlyShownOpacity)
        return;
    showsDefaults_ = false;
    SendBothBlocks(MISSION_TAILGYRO_READ, Request::read(CMDCLASS_TAILGYRO),
                   Request::read(CMDCLASS_GET_SERVOTYPE));
}

void CContentTailGyro::SlotReset()
{
    showsDefaults_ = true;
    SendBothBlocks(MISSION_TAILGYRO_READ, Request::defaults(CMDCLASS_TAILGYRO),
                   Request::defaults(CMDCLASS_GET_SERVOTYPE));
}

void CContentTailGyro::OnShown()
{
    Link().pollStatusOnly();
}

void CContentTailGyro::ImmediateWriteTailGyro()
{
    if (IsShown())
        WriteEdit(Mission(), TailGyroRequest().orLog(kNoImmediateCommand));
}

void CContentTailGyro::ImmediateWriteServoType()
{
    if (!IsShown())
        return;
    WriteEdit(MISSION_NONE, ServoTypeRequest().orLog(kNoServoTypeCommand));
    emit SignalServoTypeChosen(static_cast<std::uint16_t>(ShownServoType()));
}

void CContentTailGyro::WriteDraggedLimit()
{
    std::puts("write tail gyro");
    ImmediateWriteTailGyro();
}
