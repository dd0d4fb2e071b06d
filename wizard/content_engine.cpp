#include "wizard/content_engine.h"

#include "app/global_cfg.h"

#include <algorithm>

namespace {

constexpr double kRatioTolerance = 0.001;

bool HasGovernor()
{
    return GlobalCfg::instance()->hasGovernor != 0;
}

} // namespace

void CContentEngine::SetupContent(QWidget* host)
{
    form_.setupUi(host);
    ConnectSignals();
}

void CContentEngine::ConnectSignals()
{
    using Page = CContentEngine;
    const auto onClick = [this](QAbstractButton* button, auto... steps) {
        (connect(button, &QAbstractButton::clicked, this, steps), ...);
    };
    onClick(form_.pB_TEST1, &Page::slotTestI, &Page::slotTest1Button);
    onClick(form_.pB_TEST2, &Page::slotTestII, &Page::slotTest2Button);
    onClick(form_.pB_TEST3, &Page::slotTestIII, &Page::slotTest3Button);
    onClick(form_.pB_SETMAX, &Page::slotSetMax, &Page::slotClickButton);
    onClick(form_.pB_SETMIN, &Page::slotSetMin, &Page::slotClickButton);
    onClick(form_.pB_SETCUT, &Page::slotSetCut, &Page::slotClickButton);
    onClick(form_.RB_Direct, &Page::slotWriteEngine);
    onClick(form_.RB_SpeedGovernor, &Page::slotWriteEngine);

    connect(form_.dsb_Ratio, &QDoubleSpinBox::valueChanged, this, &Page::slotReclac);
    connect(form_.sB_RotorRPM, &QSpinBox::valueChanged, this, &Page::slotReclac);
    connect(form_.dsb_Ratio, &KivDoubleSpinBox::edited, this, &Page::slotWriteEngine);
    connect(form_.sB_RotorRPM, &KivSpinBox::edited, this, &Page::slotWriteEngine);
    WriteOncePerDrag(form_.horizontalSlider, &Page::WriteGovgainLowFreq);
}

EngineRecord CContentEngine::ShownRecord(Command command) const
{
    return {.state = {.governor = form_.RB_SpeedGovernor->isChecked()},
            .command = command,
            .rotorRpm = static_cast<std::uint16_t>(form_.sB_RotorRPM->value()),
            .gearRatio = static_cast<float>(form_.dsb_Ratio->value())};
}

void CContentEngine::SetFromRecord(Bytes block)
{
    const auto showing = ShowingRecord();
    lastRead_ = EngineRecord::read(ByteReader(block));
    form_.sB_RotorRPM->setValue(lastRead_.rotorRpm);
    form_.dsb_Ratio->setValue(lastRead_.gearRatio);
    form_.sB_EngineRPM->setValue(lastRead_.engineRpm());
    ShowState(lastRead_.state);
    MarkChanged();
}

// A gain beyond the slider's range stands at its top, however large.
void CContentEngine::SetGovernorSlider(std::uint32_t percent)
{
    const auto showing = ShowingRecord();
    const int top = form_.horizontalSlider->maximum();
    ShowOnSlider(form_.horizontalSlider,
                 static_cast<int>(std::min(percent, static_cast<std::uint32_t>(top))));
}

void CContentEngine::OnUpdate(kiv_app::RealtimeModel* model)
{
    const auto live = EngineLiveRecord::read(ByteReader(model->engineLiveBlock));
    form_.progressBar->setValue(live.sensorReading);
    ShowState(live.state);
}

void CContentEngine::ShowState(EngineState state)
{
    (state.governor ? form_.RB_SpeedGovernor : form_.RB_Direct)->setChecked(true);
    for (QGroupBox* group : {form_.Engine_GB_SensorMounting, form_.groupBox_4, form_.groupBox})
        group->setVisible(state.governor);
    form_.label7->setPixmap(QPixmap(state.fault ? ":/png/Resources/Engine/false.png"
                                                : ":/png/Resources/Engine/true.png"));
}

void CContentEngine::SetButtonsEnabled(bool enabled)
{
    for (QPushButton* button : {form_.pB_TEST1, form_.pB_TEST2, form_.pB_TEST3, form_.pB_SETMAX,
                                form_.pB_SETMIN, form_.pB_SETCUT})
        button->setEnabled(enabled);
}

void CContentEngine::ShowTest(const QPushButton* clicked, bool running)
{
    for (QPushButton* button : {form_.pB_TEST1, form_.pB_TEST2, form_.pB_TEST3}) {
        const bool runs = running && button == clicked;
        button->setChecked(runs);
        button->setText(runs ? tr("STOP") : tr("TEST"));
    }
}

void CContentEngine::slotCheckableButton(bool checked)
{
    if (auto* button = qobject_cast<QAbstractButton*>(sender()))
        button->setText(checked ? tr("Speed Governor") : tr("Throttle Direct Output"));
    slotClickButton();
}

void CContentEngine::slotReclac()
{
    form_.sB_EngineRPM->setValue(ShownRecord().engineRpm());
}

void CContentEngine::MarkChanged()
{
    const double ratio = form_.dsb_Ratio->value();
    const bool sameRatio = static_cast<float>(ratio - kRatioTolerance) < lastRead_.gearRatio &&
                           lastRead_.gearRatio < static_cast<float>(ratio + kRatioTolerance);
    HighlightWidget(form_.sB_RotorRPM->value() == lastRead_.rotorRpm, form_.label_2);
    HighlightWidget(sameRatio, form_.label_4);
}

void CContentEngine::FillPayload(CommandRecord* record)
{
    ShownRecord().write(requestData(record));
}

Request CContentEngine::GainRequest() const
{
    const auto percent = static_cast<std::uint32_t>(form_.horizontalSlider->value());
    return Request::writeRecord(CMDCLASS_GV1EX, GovernorGainRecord{percent});
}

void CContentEngine::WriteBatch(MissionCode mission, Command command, bool withGain)
{
    std::vector requests{Request::writeRecord(CMDCLASS_ENGINE, ShownRecord(command))};
    if (HasGovernor() && withGain)
        requests.push_back(GainRequest());
    if (HasGovernor())
        requests.push_back(Request::read(CMDCLASS_GV1));
    if (SendBatch(mission, requests))
        showsDefaults_ = false;
}

void CContentEngine::WriteEngine(Command command)
{
    WriteBatch(Mission(), command, showsDefaults_);
}

void CContentEngine::WriteAlone(const Request& block)
{
    if (!showsDefaults_)
        Send(Mission(), block);
    else
        WriteEngine(Command::None);
}

void CContentEngine::WriteGovgain()
{
    if (IsShown() && HasGovernor())
        WriteAlone(GainRequest());
}

void CContentEngine::WriteForShown()
{
    if (IsShown())
        WriteBatch(MISSION_ENGINE, Command::None, true);
}

void CContentEngine::ReadBothBlocks(MissionCode mission, Request (*ask)(CmdClass))
{
    if (HasGovernor())
        SendBatch(mission, {ask(CMDCLASS_GV1EX), ask(CMDCLASS_ENGINE)});
    else
        SendBatch(mission, {ask(CMDCLASS_ENGINE)});
}

void CContentEngine::RequestForShown()
{
    if (opacity() <= kNearlyShownOpacity)
        return;
    showsDefaults_ = false;
    ReadBothBlocks(MISSION_ENGINE, Request::read);
}

void CContentEngine::handleDefault()
{
    showsDefaults_ = true;
    ReadBothBlocks(DefaultMission(), Request::defaults);
}

void CContentEngine::OnShown()
{
    Link().poll(CMDCLASS_ENGINEMAG);
}
