#include "app/global_cfg.h"
#include "app/logging.h"
#include "app/string_resource.h"
#include "ui/window/kiv_main_window.h"

#include <QDir>
#include <QProcess>

KivMainWindow::Outcomes KivMainWindow::Completions()
{
    return {
        {MISSION_EXPORT, [this] { OnExportComplete(); }},
        {MISSION_IMPORT, [this] { OnImportComplete(); }},
        {MISSION_IMPORT_BREAK, [this] { importDialog_.accept(); }},
        {MISSION_FIRMWARE, [this] { OnFirmwareComplete(); }},
        {MISSION_UPGRADE_VERSION,
         [this] { firmwarePage_.OnDeviceVersion(Device(), &realtimeModel_); }},
        {MISSION_READ_ALL, [this] { OnReadAllComplete(); }},
        {MISSION_MOUNT, [this] { ShowMounting(); }},
        {MISSION_CENTERSET, [this] { ShowCenterSet(); }},
        {MISSION_ENGINE, [this] { ShowEngine(); }},
        {MISSION_FLYBARLESS, [this] { OnFlybarlessComplete(); }},
        {MISSION_TAILGYRO, [this] { ShowTailGyro(); }},
        {MISSION_SWASH, [this] { ShowSwashplate(); }},
        {MISSION_SERVOTYPE, [this] { ShowServoType(); }},
        {MISSION_TAILGYRO_READ, [this] { OnTailGyroRead(); }},
        {MISSION_AUTOPILOT_READ, [this] { ShowAutoPilot(); }},
        {MISSION_AUTOPILOT, [this] { OnAutoPilotComplete(); }},
        {MISSION_AUTOPILOT_CHANNELS, [this] { autoPilotPage_.OnUpdate(&realtimeModel_); }},
        {MISSION_CHANNEL_REVERSE,
         [this] { link_.send(MISSION_CHANNELDATA, Request::read(CMDCLASS_CHANNELDATA)); }},
        {MISSION_VOLTAGE_START, [this] { OnVoltageTestAccepted(); }},
        {MISSION_CHANNELDATA, [this] { ShowReversedChannels(); }},
        {MISSION_VERSION, [this] { ShowVersions(); }},
        {MISSION_GIMBAL, [this] { ShowGimbal(); }},
        {MISSION_VOLTAGE, [this] { ShowVoltage(); }},
        {MISSION_RECEIVER, [this] { OnReceiverComplete(); }},
        {MISSION_FACTORY_RESET, [this] { OnRequestAll(); }},
        {MISSION_FLIGHTLOG, [this] { OnFlightLogComplete(); }},
        {MISSION_BOOTPING, [this] { OnBootPingComplete(); }},
        {MISSION_BREAK, [this] { OnBreakComplete(); }},
        {MISSION_MODEL_SWITCH, [this] { OnModelSwitchComplete(); }},
    };
}

KivMainWindow::Outcomes KivMainWindow::Breaks()
{
    return {
        {MISSION_EXPORT, [this] { OnExportBreak(); }},
        {MISSION_IMPORT, [this] { OnImportBreak(); }},
        {MISSION_FIRMWARE, [this] { OnFirmwareBreak(); }},
        {MISSION_UPGRADE_VERSION, [this] { firmwarePage_.OnDeviceVersionUnknown(); }},
        {MISSION_BOOTPING, [this] { OnBootPingBreak(); }},
    };
}

void KivMainWindow::OnMissionStart(kiv_app::MissionModel* model)
{
    if (!model)
        return;
    missionRunning_ = true;
    if (model->missionCode == MISSION_READ_ALL)
        readingAll_ = true;
    UpdateControls();
    enginePage_.SetButtonsEnabled(false);
}

void KivMainWindow::OnMissionComplete(kiv_app::MissionModel* model)
{
    if (!model)
        return ReleaseMissionControls();
    logProgress(L"Mission: %d Succeeded\n", model->missionCode);
    EndMission(completions_, model->missionCode);
}

void KivMainWindow::OnMissionBreak(kiv_app::MissionModel* model)
{
    if (!model)
        return;
    logFailure(L"Command: 0x%04x, %d Break\n", model->commandId, model->missionCode);
    EndMission(breaks_, model->missionCode);
}

void KivMainWindow::OnMissionProgress(kiv_app::MissionModel* model)
{
    if (!model)
        return;
    BlinkBusyLed(progressLedLit_);
    logProgress(L"Mission Progress: Total: %d, Done: %d\n", model->total, model->done);
}

void KivMainWindow::ReleaseMissionControls()
{
    missionRunning_ = false;
    UpdateControls();
    enginePage_.SetButtonsEnabled(true);
}

void KivMainWindow::EndMission(const Outcomes& outcomes, int missionCode)
{
    if (missionCode == MISSION_READ_ALL)
        readingAll_ = false;
    ReleaseMissionControls();
    if (const auto outcome = outcomes.find(missionCode); outcome != outcomes.end())
        outcome->second();
    BusyFlag->setPixmap(QPixmap(GlobalCfg::instance()->ledBlue));
    if (readAllOwed_ && !Upgrading())
        OnRequestAll();
}

// A box for each result, so that a second result cannot replace one that is still being read.
void KivMainWindow::ShowResult(QMessageBox::Icon icon, const QString& text)
{
    QMessageBox box(icon, windowTitle(), text, QMessageBox::Ok, this);
    box.exec();
}

void KivMainWindow::OnReadAllComplete()
{
    allRead_ = true;
    ShowMounting();
    ShowSwashplate();
    ShowFlybarless();
    ShowEngine();
    ShowCenterSet();
    OnTailGyroRead();
    ShowReceiver();
    CheckUpdatesOnce();
    ShowGimbal();
    autoPilotPage_.ShowAfresh(&realtimeModel_);
    ShowAutoPilot();
    ShowVoltage();
    ShowVersions();
}

void KivMainWindow::ShowMounting()
{
    mountingPage_.SetFromRecord(Device());
    step2_.SetFromRecord(Device());
}

void KivMainWindow::ShowSwashplate()
{
    swashplatePage_.SetFromRecord(Device()->swashBlock);
    step4_.SetFromRecord(Device()->swashBlock);
}

void KivMainWindow::ShowEngine()
{
    const auto gain = GovernorGainRecord::read(ByteReader(Device()->governorGainBlock));
    for (auto* page : std::initializer_list<CContentEngine*>{&enginePage_, &step7_}) {
        page->SetFromRecord(Device()->engineBlock);
        page->SetGovernorSlider(gain.percent);
    }
}

void KivMainWindow::ShowFlybarless()
{
    flybarlessPage_.ShowAfresh(&realtimeModel_);
    step5_.ShowAfresh(&realtimeModel_);
    ShowFlybarlessAdvanced();
}

void KivMainWindow::ShowFlybarlessAdvanced()
{
    flybarlessPage_.SetAdvancedFromRecord(Device()->flybarlessBlock);
    step5_.SetAdvancedFromRecord(Device()->flybarlessBlock);
}

void KivMainWindow::OnFlybarlessComplete()
{
    flybarlessPage_.KeepRequestedDefaults();
    step5_.KeepRequestedDefaults();
    ShowFlybarlessAdvanced();
}

void KivMainWindow::ShowTailGyro()
{
    tailGyroPage_.SetFromRecord(Device()->tailGyroBlock);
    step6_.SetFromRecord(Device()->tailGyroBlock);
}

void KivMainWindow::ShowServoType()
{
    tailGyroPage_.SetServoType(Device()->servoType);
    step6_.SetServoType(Device()->servoType);
}

void KivMainWindow::OnTailGyroRead()
{
    ShowTailGyro();
    ShowServoType();
}

void KivMainWindow::ShowCenterSet()
{
    centerSetPage_.SetFromRecord(Device()->centerSetBlock);
}

void KivMainWindow::ShowReceiver()
{
    if (GlobalCfg::instance()->hasTxCalibrationV4)
        receiverPage_.OnUpdate(RECEIVER::fromWord(Device()->receiverType));
}

void KivMainWindow::OnReceiverComplete()
{
    if (TransmitterPage() == &receiverPage_)
        ShowReceiver();
}

void KivMainWindow::ShowGpsLite()
{
    if (GlobalCfg::instance()->hasGpsLite)
        lGPSLite->setText(Device()->variantText.mid(1, 1) == "1" ? "GPS-LITE" : "");
}

void KivMainWindow::ShowVersions()
{
    versionDialog_.ShowFirmwareVersion(Device());
    versionDialog_.ShowDeviceVersion(&realtimeModel_);
    ShowGpsLite();
}

void KivMainWindow::OnVoltageTestAccepted()
{
    checkPage_.StartVoltageCheck();
    step9_.StartVoltageCheck();
}

void KivMainWindow::ShowReversedChannels()
{
    checkPage_.UpdateReverseButtons(realtimeModel_.channelBlock);
    step9_.UpdateReverseButtons(realtimeModel_.channelBlock);
}

void KivMainWindow::ShowAutoPilot()
{
    autoPilotPage_.KeepRequestedDefaults();
    autoPilotPage_.UpdateAutoPilot(AUTOPILOT::read(ByteReader(Device()->autopilotBlock)));
    autoPilotPage_.UpdateNotchSet(NOTCHSET::read(ByteReader(Device()->notchBlock)));
}

void KivMainWindow::OnAutoPilotComplete()
{
    logProgress(L"MISSION_AUTOPILOT Received\n");
    autoPilotPage_.UpdateAutoPilot(AUTOPILOT::read(ByteReader(Device()->autopilotBlock)));
}

void KivMainWindow::ShowGimbal()
{
    if (GlobalCfg::instance()->hasGimbal)
        gimbalPage_.OnUpdate(GIMBAL::read(ByteReader(Device()->gimbalBlock)));
}

void KivMainWindow::ShowVoltage()
{
    voltagePage_.OnUpdate(VOLTAGE::read(ByteReader(Device()->voltageBlock)));
}

void KivMainWindow::OnBootPingComplete()
{
    const ProductId product = GlobalCfg::instance()->productId;
    if (product == kEarlierProductId)
        OpenForController(true);
    else if (product == kProductId)
        OpenForController(realtimeModel_.loaderMode);
}

void KivMainWindow::OnBootPingBreak()
{
    if (GlobalCfg::instance()->productId == kEarlierProductId)
        link_.send(MISSION_BREAK, Request::read(CMDCLASS_BREAK));
}

void KivMainWindow::OnBreakComplete()
{
    if (GlobalCfg::instance()->productId == kEarlierProductId)
        OpenForController(false);
}

// A controller in its loader, or with older firmware, has no parameters that these pages know.
void KivMainWindow::OpenForController(bool inLoader)
{
    const GlobalCfg& cfg = *GlobalCfg::instance();
    const auto& version = realtimeModel_.versionBytes;
    const bool outdated = version[0] == cfg.versionMajor && version[1] < cfg.versionMinor;
    firmwarePage_.SetLoaderMode(inLoader);
    show();
    if (flash_)
        return;
    if (inLoader || outdated)
        return OnUpgradeOnline();
    if (firmwarePageOpen_)
        firmwarePage_.Leave();
    ShowFirstPage();
    OnRequestAll();
}

void KivMainWindow::OnFlightLogComplete()
{
    if (!GlobalCfg::instance()->hasFlightLog)
        return;
    ShowResult(QMessageBox::Information,
               tr("Orvo Tolvar will be closed.\nFlight-Log can be found in My Computer\n"
                  "which shown as a Mobile Drive.\n\nYou have to power cycle the %1\n"
                  "to exit flight-log reading mode.")
                   .arg(StringResource::instance()->deviceText()));
    close();
}

void KivMainWindow::OnModelSwitchComplete()
{
    ShowResult(QMessageBox::Information,
               tr("Change to loroh Success\nPlease repower you controller.\n"));
    // Closing first frees the port for the other program.
    close();
    const QDir programFolder(QCoreApplication::applicationDirPath());
    QProcess::startDetached(programFolder.filePath(tr("QUIBTolvar.exe")), {"SKIPSTARTUPLOGO1"});
    QCoreApplication::exit(0);
}
