#include "pages/kiv_form_voltage.h"

#include "app/global_cfg.h"

#include <cmath>
#include <cstdio>

namespace {

using Action = VOLTAGE::Action;

// Volts for each LiPo cell.
constexpr double kFullCell = 4.2;
constexpr double kDefaultFirstLevel = 3.85;
constexpr double kDefaultSecondLevel = 3.7;
constexpr double kEmptyCell = 3.1;

constexpr double kUnlimitedVolts = 99;
constexpr int kConnectedFromMillivolts = 4000;
constexpr int kChangedFromMillivolts = 10;
constexpr auto kNoCommandText = "cmd_voltage failed.\n";

constexpr struct {
    const char* name;
    int cells;
} kBatteries[] = {
    {QT_TRANSLATE_NOOP("KivFormVoltage", "2S LiPo"), 2},
    {QT_TRANSLATE_NOOP("KivFormVoltage", "3S LiPo"), 3},
    {QT_TRANSLATE_NOOP("KivFormVoltage", "4S LiPo"), 4},
    {QT_TRANSLATE_NOOP("KivFormVoltage", "5S LiPo"), 5},
    {QT_TRANSLATE_NOOP("KivFormVoltage", "6S LiPo"), 6},
};

// Compared in whole millivolts, so that one step of a box always counts as a change.
void markVolts(QDoubleSpinBox* box, double reference)
{
    const long difference = std::lround((box->value() - reference) * 1000);
    CAnimationForm::HighlightWidget(std::abs(difference) < kChangedFromMillivolts, box);
}

} // namespace

KivFormVoltage::KivFormVoltage(kiv_module::CoreLibrary* core, kiv_module::PluginRegistry* plugins,
                               MissionCode mission, MissionCode defaultMission)
    : CAnimationForm(core, plugins, mission, defaultMission)
{
    setupUi(Widget());
    fixedSafeguard_ = new QLabel(gbFirstProtection);
    horizontalLayout_5->insertWidget(1, fixedSafeguard_);
    SetOwnTexts();
    ApplyConfiguration();
    MakeConnections();
    SetupProxy();
}

void KivFormVoltage::MakeConnections()
{
    using Page = KivFormVoltage;
    for (const auto* choice : {rbProtectionOn, rbProtectionOff, rbFirstNothing, rbFirstGhLanding})
        connect(choice, &QRadioButton::clicked, this, &Page::OnEditedOffset);
    for (const auto* choice : {rbProtectionOn, rbProtectionOff})
        connect(choice, &QRadioButton::clicked, this, &Page::OnUIUpdate);
    for (const auto* noLoad : {sbFirstWarnning, sbSecondWarnning})
        connect(noLoad, &KivDoubleSpinBox::edited, this, &Page::OnEditedVoltage);
    for (const auto* loss : {sbFirstOffset, sbSecondOffset}) {
        connect(loss, &QDoubleSpinBox::valueChanged, this, &Page::OnOffsetChanged);
        connect(loss, &KivDoubleSpinBox::edited, this, &Page::OnEditedOffset);
    }
    connect(sbFirstWarnning, &QDoubleSpinBox::valueChanged, this, &Page::OnFirstNoLoadChanged);
    connect(sbSecondWarnning, &QDoubleSpinBox::valueChanged, this, &Page::OnSecondNoLoadChanged);
    connect(cbBattery, &QComboBox::currentIndexChanged, this, &Page::OnBatteryChanged);
    connect(cbBattery, &QComboBox::currentIndexChanged, this, &Page::OnEditedOffset);
    connect(pbCalibration, &QPushButton::clicked, this, &Page::OnCalibration);
}

void KivFormVoltage::ApplyConfiguration()
{
    const GlobalCfg* cfg = GlobalCfg::instance();
    label_X1->setPixmap(QPixmap(cfg->voltageImage));
    rbFirstNothing->setVisible(cfg->hasGps != 0);
    rbFirstGhLanding->setVisible(cfg->hasGps != 0);
    fixedSafeguard_->setVisible(cfg->hasGps == 0);
    sbServoWarnning->setReadOnly(true);
}

void KivFormVoltage::retranslate()
{
    retranslateUi(Widget());
    calibrationDialog_.retranslate();
    SetOwnTexts();
}

void KivFormVoltage::SetOwnTexts()
{
    fixedSafeguard_->setText(tr("LED Warning"));
    label_13->setText(tr("Loaded"));
    FillBatteryList();
    ShowLiveVoltage();
}

// Entries that exist are renamed in place, which keeps the selection.
void KivFormVoltage::FillBatteryList()
{
    for (const auto& [name, cells] : kBatteries) {
        const int index = cbBattery->findData(cells);
        if (index < 0)
            cbBattery->addItem(tr(name), cells);
        else
            cbBattery->setItemText(index, tr(name));
    }
}

void KivFormVoltage::SelectBattery(int cells)
{
    const QSignalBlocker quiet(cbBattery);
    const int shown = std::max(cells, GlobalCfg::instance()->voltageMinimum);
    cbBattery->setCurrentIndex(cbBattery->findData(shown));
}

void KivFormVoltage::OnShown()
{
    Link().poll(CMDCLASS_CURRENTVOLTAGE);
    batteryConnected_ = false;
    ShowLiveVoltage();
}

void KivFormVoltage::RequestForShown()
{
    if (IsShown())
        Send(DefaultMission(), Request::read(CMDCLASS_VOLTAGE).orPrint(kNoCommandText));
}

void KivFormVoltage::OnEditedVoltage()
{
    VOLTAGE record = stored_;
    if (GetVoltageFormGUI(record))
        WriteRecord(record);
}

void KivFormVoltage::OnCalibration()
{
    calibrationDialog_.setVolts(VOLTAGE::toVolts(liveMillivolts_));
    if (calibrationDialog_.exec() != QDialog::Accepted)
        return;
    VOLTAGE record = stored_;
    GetVoltageFormGUI(record);
    record.calibration = VOLTAGE::toMillivolts(calibrationDialog_.volts());
    WriteRecord(record);
}

void KivFormVoltage::WriteRecord(const VOLTAGE& record)
{
    Send(Mission(), Request::writeRecord(CMDCLASS_VOLTAGE, record).orPrint(kNoCommandText));
}

bool KivFormVoltage::GetVoltageFormGUI(VOLTAGE& record) const
{
    record.loss = VOLTAGE::toMillivolts(sbFirstOffset->value());
    record.firstLoaded = VOLTAGE::toMillivolts(sbServoWarnning->value());
    record.secondLoaded = VOLTAGE::toMillivolts(sbMasterWarnning->value());
    record.action = ShownAction();
    record.protectionOn = rbProtectionOn->isChecked();
    if (cbBattery->currentIndex() < 0)
        return false;
    record.cells = static_cast<std::uint16_t>(SelectedCells());
    std::printf("[GetVoltageFormGUI]\tindex=%d, masterUsed=%d, servoWarnningVoltage:%f\n",
                cbBattery->currentIndex(), SelectedCells(), sbServoWarnning->value());
    return true;
}

Action KivFormVoltage::ShownAction() const
{
    if (!rbProtectionOn->isChecked())
        return Action::Off;
    return rbFirstGhLanding->isChecked() ? Action::GoHomeAndLand : Action::LedWarning;
}

void KivFormVoltage::OnUpdate(const VOLTAGE& voltage)
{
    const auto showing = ShowingRecord();
    stored_ = voltage;
    SelectBattery(voltage.cells);
    (voltage.action == Action::Off ? rbProtectionOff : rbProtectionOn)->setChecked(true);
    OnUIUpdate();
    if (voltage.action == Action::LedWarning)
        rbFirstNothing->setChecked(true);
    if (voltage.action == Action::GoHomeAndLand)
        rbFirstGhLanding->setChecked(true);
    ShowVoltages(voltage);
    MarkChanged();
}

// Neither the limits of what was shown before nor the boxes' reactions may bend the record.
void KivFormVoltage::ShowVoltages(const VOLTAGE& record)
{
    std::vector<QSignalBlocker> quiet;
    for (auto* box : Widget()->findChildren<QDoubleSpinBox*>()) {
        quiet.emplace_back(box);
        box->setRange(0, kUnlimitedVolts);
    }
    sbServoWarnning->setValue(VOLTAGE::toVolts(record.firstLoaded));
    sbMasterWarnning->setValue(VOLTAGE::toVolts(record.secondLoaded));
    std::printf("[OnUpdate]\tServoWarning=%f\n", sbServoWarnning->value());
    sbFirstOffset->setValue(VOLTAGE::toVolts(record.loss));
    sbSecondOffset->setValue(VOLTAGE::toVolts(record.loss));
    firstNoLoadReference_ = sbServoWarnning->value() + sbFirstOffset->value();
    secondNoLoadReference_ = sbMasterWarnning->value() + sbSecondOffset->value();
    sbFirstWarnning->setValue(firstNoLoadReference_);
    sbSecondWarnning->setValue(secondNoLoadReference_);
    ApplyCellLimits(record.cells);
    chosenSecondNoLoad_ = sbSecondWarnning->value();
}

void KivFormVoltage::OnUpdate(kiv_app::RealtimeModel* realtimeModel)
{
    if (!realtimeModel)
        return;
    liveMillivolts_ = static_cast<std::uint16_t>(realtimeModel->voltage);
    batteryConnected_ = liveMillivolts_ >= kConnectedFromMillivolts;
    ShowLiveVoltage();
    if (batteryConnected_) {
        gbProtectionSwitch->setEnabled(true);
        if (rbProtectionOn->isChecked())
            EnableSettings(true);
    } else if (rbProtectionOff->isChecked()) {
        gbProtectionSwitch->setEnabled(false);
        EnableSettings(false);
    }
    MarkChanged();
}

void KivFormVoltage::ShowLiveVoltage()
{
    const QString text = batteryConnected_
                             ? QString::number(VOLTAGE::toVolts(liveMillivolts_), 'g', 3) + " V"
                             : tr("DISCONNECTED");
    CNT_VOLTAGE->setText(text);
    calibrationDialog_.showLiveVoltage(text);
}

void KivFormVoltage::OnUIUpdate()
{
    EnableSettings(rbProtectionOn->isChecked());
}

void KivFormVoltage::EnableSettings(bool enabled)
{
    const std::initializer_list<QWidget*> settings{label_X1, pbCalibration, cbBattery,
                                                   gbFirstProtection, gbSecondProtection};
    for (QWidget* setting : settings)
        setting->setEnabled(enabled);
}

void KivFormVoltage::MarkChanged()
{
    HighlightChoice(ShownAction() == stored_.action, {rbProtectionOn, rbProtectionOff});
    markVolts(sbServoWarnning, VOLTAGE::toVolts(stored_.firstLoaded));
    markVolts(sbMasterWarnning, VOLTAGE::toVolts(stored_.secondLoaded));
    markVolts(sbFirstOffset, VOLTAGE::toVolts(stored_.loss));
    markVolts(sbSecondOffset, VOLTAGE::toVolts(stored_.loss));
    markVolts(sbFirstWarnning, firstNoLoadReference_);
    markVolts(sbSecondWarnning, secondNoLoadReference_);
}

void KivFormVoltage::OnFirstNoLoadChanged(double v)
{
    sbServoWarnning->setValue(v - sbFirstOffset->value());
    std::printf("[OnFirstNoLoadChanged]\tServoWarning=%f\n", sbServoWarnning->value());
    // On its way to 11.9 the typed value passes 11, which must not pull the second level down.
    const QScopedValueRollback keepChoice(chosenSecondNoLoad_);
    const double chosen = chosenSecondNoLoad_;
    ApplyCellLimits(SelectedCells());
    sbSecondWarnning->setValue(chosen);
}

void KivFormVoltage::OnSecondNoLoadChanged(double v)
{
    chosenSecondNoLoad_ = v;
    sbMasterWarnning->setValue(v - sbSecondOffset->value());
    ApplyCellLimits(SelectedCells());
}

void KivFormVoltage::OnOffsetChanged(double v)
{
    // Setting the box that the pilot is typing in would pad its text and refuse further digits.
    for (auto* loss : {sbFirstOffset, sbSecondOffset}) {
        if (loss->value() != v) {
            const QSignalBlocker quiet(loss);
            loss->setValue(v);
        }
    }
    DeriveLoadedVoltages("OnOffsetChanged");
    ApplyCellLimits(SelectedCells());
}

void KivFormVoltage::OnEditedOffset()
{
    DeriveLoadedVoltages("OnEditedOffset");
    OnEditedVoltage();
}

void KivFormVoltage::DeriveLoadedVoltages(const char* cause)
{
    sbServoWarnning->setValue(sbFirstWarnning->value() - sbFirstOffset->value());
    sbMasterWarnning->setValue(sbSecondWarnning->value() - sbSecondOffset->value());
    std::printf("[%s]\tServoWarning=%f\n", cause, sbServoWarnning->value());
}

void KivFormVoltage::OnBatteryChanged(int index)
{
    std::printf("[OnBatteryChanged]\tindex=%d\n", index);
    if (index < 0)
        return;
    const int cells = cbBattery->itemData(index).toInt();
    ResetVoltageRanges();
    SetDefaultNoLoad(cells);
    ApplyCellLimits(cells);
}

void KivFormVoltage::ResetVoltageRanges()
{
    for (auto* box : {sbFirstWarnning, sbSecondWarnning, sbServoWarnning, sbMasterWarnning})
        box->setRange(0, kUnlimitedVolts);
}

void KivFormVoltage::SetDefaultNoLoad(int cells)
{
    sbFirstWarnning->setValue(kDefaultFirstLevel * cells);
    sbSecondWarnning->setValue(kDefaultSecondLevel * cells);
}

// The second level never lies above the first, and the one loss fits both.
void KivFormVoltage::ApplyCellLimits(int cells)
{
    const double low = kEmptyCell * cells;
    const double high = kFullCell * cells;
    sbServoWarnning->setRange(low, high);
    {
        const QSignalBlocker quiet(sbFirstWarnning);
        sbFirstWarnning->setRange(sbFirstOffset->value() + low, high);
    }
    sbMasterWarnning->setRange(low, high);
    sbSecondWarnning->setRange(sbSecondOffset->value() + low, sbFirstWarnning->value());
    for (auto* loss : {sbFirstOffset, sbSecondOffset})
        loss->setRange(0, sbSecondWarnning->value() - low);
}
