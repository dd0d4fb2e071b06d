#include "app/global_cfg.h"
#include "app/records/version_record.h"
#include "app/string_resource.h"
#include "ui/window/kiv_main_window.h"

using namespace std::chrono_literals;

namespace {

constexpr auto kErrorBlink = 500ms;
constexpr auto kErrorBlinkAfterActivation = 1000ms;
constexpr int kMismatchesToWarn = 12;
// Firmware of this major version can turn the controller into its sibling model.
constexpr unsigned kSwitchableFirmware = 9;

struct ErrorLook {
    QList<int> codes;
    // %1 is the code.
    const char* text;
    Qt::GlobalColor colour;
};

const ErrorLook& LookOfError(int code)
{
    static const ErrorLook kLooks[]{
        {{1}, "SD-ERR", Qt::red},
        {{2, 3, 8, 9, 10}, QT_TRANSLATE_NOOP("KivMainWindow", "CFG-ERR[%1]"), Qt::yellow},
        {{4, 6}, QT_TRANSLATE_NOOP("KivMainWindow", "VOL-LOW[%1]"), Qt::yellow},
        {{7}, QT_TRANSLATE_NOOP("KivMainWindow", "IMU-OFF"), Qt::yellow},
        {{11}, QT_TRANSLATE_NOOP("KivMainWindow", "X1-ERR"), Qt::yellow},
        {{12}, QT_TRANSLATE_NOOP("KivMainWindow", "X2-ERR"), Qt::yellow},
        {{15}, QT_TRANSLATE_NOOP("KivMainWindow", "COMPASS-ERR"), Qt::red},
        {{16}, QT_TRANSLATE_NOOP("KivMainWindow", "GPS-ERR"), Qt::yellow},
    };
    static const ErrorLook kOther{{}, QT_TRANSLATE_NOOP("KivMainWindow", "Other.ERR[%1]"), Qt::red};
    const auto* look = std::ranges::find_if(
        kLooks, [code](const ErrorLook& row) { return row.codes.contains(code); });
    return look == std::end(kLooks) ? kOther : *look;
}

QString ControlModeText(const kiv_app::RealtimeModel& status)
{
    // In the order of kiv_app::ControlMode.
    static constexpr std::array kModes{QT_TRANSLATE_NOOP("KivMainWindow", "Manual"),
                                       QT_TRANSLATE_NOOP("KivMainWindow", "GPS Cruise"),
                                       QT_TRANSLATE_NOOP("KivMainWindow", "GPS Atti."),
                                       QT_TRANSLATE_NOOP("KivMainWindow", "Atti.")};
    if (status.failSafe)
        return KivMainWindow::tr("Fail-Safe");
    const auto mode = static_cast<std::size_t>(status.controlMode);
    return mode < kModes.size() ? KivMainWindow::tr(kModes[mode]) : KivMainWindow::tr("UNKnown");
}

// A label lays itself out and repaints even for the picture that it shows already, and a status
// comes with every poll.
void ShowLed(QLabel* led, const QString& path)
{
    const QPixmap picture(path);
    if (led->pixmap().cacheKey() != picture.cacheKey())
        led->setPixmap(picture);
}

} // namespace

void KivMainWindow::OnStatus(kiv_app::RealtimeModel* model)
{
    statusReported_ = true;
    firmwarePage_.SetLoaderMode(model->loaderMode);
    const auto firmware = VersionRecord::read(ByteReader(Device()->versionBlock)).firmware;
    DTB_QUIB->setVisible(firmware.major() == kSwitchableFirmware);
    if (model->online)
        ShowOnline();
    else
        ShowOffline();
    ShowStatusTexts();
}

void KivMainWindow::ShowOnline()
{
    BlinkBusyLed(statusLedLit_);
    ShowLed(ConnectFlag, GlobalCfg::instance()->ledGreen);
    autoPilotPage_.SetNarrowRanges();
    CheckFirmwareVersion();
    if (GlobalCfg::instance()->isModel2Or3())
        ShowGpsVariant(realtimeModel_.gpsVariant);
}

void KivMainWindow::ShowOffline()
{
    // What answers next may be another controller, and core announces none in mid-transaction.
    ForgetParameters();
    ShowLed(ConnectFlag, GlobalCfg::instance()->ledRed);
    ShowLed(BusyFlag, GlobalCfg::instance()->ledBlueGray);
    autoPilotPage_.SetFullRanges();
    StopErrorAnimation();
    OnLinkLost();
}

void KivMainWindow::ShowStatusTexts()
{
    const kiv_app::RealtimeModel& status = realtimeModel_;
    if (!status.online) {
        for (QLabel* label : {ControlMode, RateMode, EngineMode, FBLStatus})
            label->setText(tr("N/A"));
        Errors->setText(tr("N/A"));
        return;
    }
    ControlMode->setText(ControlModeText(status));
    RateMode->setText(status.headingHold ? tr("H.H") : tr("Rate"));
    HeadLockGain->setText(QString::number(status.gyroGain) + '%');
    EngineMode->setText(status.governorControl ? tr("Gov.Control") : tr("Tx Control"));
    FBLStatus->setText(status.fblOn ? tr("ON") : tr("OFF"));
    ShowErrorIndicator(status.errorCode);
}

void KivMainWindow::ShowGpsVariant(bool withoutGps)
{
    mountingPage_.SetVariantShown(withoutGps);
    txPage_.SetModeLabels(withoutGps);
    receiverPage_.SetModeLabel(withoutGps);
    step3_.SetModeText(withoutGps);
    autoPilotPage_.ShowKnobWidgets(withoutGps);
    StringResource::instance()->setVariant(withoutGps);
}

void KivMainWindow::BlinkBusyLed(bool& lit)
{
    const GlobalCfg& cfg = *GlobalCfg::instance();
    ShowLed(BusyFlag, std::exchange(lit, !lit) ? cfg.ledBlue : cfg.ledBlueGray);
}

void KivMainWindow::ShowErrorIndicator(unsigned char code)
{
    Errors->setVisible(code != 0);
    if (code == 0)
        return StopErrorAnimation();
    if (!errorTimer_.isActive())
        errorTimer_.start(kErrorBlink);

    const ErrorLook& look = LookOfError(code);
    Errors->setText(tr(look.text).replace("%1", QString::number(code)));
    QPalette palette = Errors->palette();
    palette.setColor(QPalette::ButtonText, look.colour);
    Errors->setPalette(palette);
}

void KivMainWindow::StopErrorAnimation()
{
    errorTimer_.stop();
    Errors->setFlat(true);
}

void KivMainWindow::OnErrorCodeAnimation()
{
    Errors->setFlat(!Errors->isFlat());
    Errors->setAttribute(Qt::WA_TranslucentBackground);
}

void KivMainWindow::OnDeviceActivated()
{
    ForgetParameters();
    SetVersionRefused(false);
    if (tabMenu_.CurrentMenuPage() == KivTabMenu::kNone)
        link_.pollStatusOnly();
    SendBootPing();
    errorTimer_.start(kErrorBlinkAfterActivation);
}

void KivMainWindow::SendBootPing()
{
    link_.send(MISSION_BOOTPING, Request::read(BOOTPING)
                                     .then([](CommandRecord* record) { record->retries = 2; })
                                     .orLog(L"Acquire BOOTPING Failed\n"));
}

void KivMainWindow::CheckFirmwareVersion()
{
    const auto& version = realtimeModel_.versionBytes;
    CheckFirmwareVersion(version[0], version[1], version[2]);
}

// One odd report is not enough to lock the user out.
void KivMainWindow::CheckFirmwareVersion(unsigned char major, unsigned char minor,
                                         unsigned char build)
{
    const GlobalCfg& cfg = *GlobalCfg::instance();
    if (!cfg.checkVersion)
        return;
    const bool matches =
        major == cfg.versionMajor && minor == cfg.versionMinor && build == cfg.versionBuild;
    versionMismatches_ = matches ? 0 : versionMismatches_ + 1;
    if (matches && versionRefused_)
        SetVersionRefused(false);
    if (versionMismatches_ < kMismatchesToWarn)
        return;
    versionMismatches_ = 0;
    SetVersionRefused(true);
}

void KivMainWindow::SetVersionRefused(bool refused)
{
    versionRefused_ = refused;
    LCorrect->setText(refused ? tr("Version does not match") : QString());
    UpdateControls();
}
