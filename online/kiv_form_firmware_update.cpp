#include "online/kiv_form_firmware_update.h"

#include "app/global_cfg.h"
#include "app/logging.h"
#include "app/string_resource.h"
#include "app/transfer_requests.h"

#include <QMessageBox>

using namespace std::chrono_literals;
using Page = KivFormFirmwareUpdate;

namespace {

constexpr auto kStartDelay = 200ms;
constexpr int kInformationPort = 8080;
constexpr const char* kNoVersion = "N/A";

constexpr Qt::CheckState kOpen = Qt::Unchecked;
constexpr Qt::CheckState kFailed = Qt::PartiallyChecked;
constexpr Qt::CheckState kDone = Qt::Checked;

void Mark(const QList<QCheckBox*>& steps, Qt::CheckState state)
{
    for (QCheckBox* step : steps)
        step->setCheckState(state);
}

bool AllDone(const QList<QCheckBox*>& steps)
{
    return std::ranges::all_of(steps, [](auto* step) { return step->checkState() == kDone; });
}

} // namespace

KivFormFirmwareUpdate::KivFormFirmwareUpdate(kiv_module::CoreLibrary* core,
                                             kiv_module::PluginRegistry* plugins)
    : CAnimationForm(core, plugins), mirrors_{GlobalCfg::instance()->webUrl + "upgrade/getfile.php",
                                              GlobalCfg::instance()->mirrorUrl + "getfile.php"}
{
    setupUi(Widget());
    upgradeServer_.SetPort(kInformationPort);
    startTimer_.setSingleShot(true);
    connect(&startTimer_, &QTimer::timeout, this, &Page::OnUpgradeBegin);
    connect(PbTryAgain, &QPushButton::clicked, this, &Page::OnTryAgain);
    connect(PB_CANCEL, &QPushButton::clicked, this, &Page::OnCancel);
    connect(PB_UPGRADE, &QPushButton::clicked, this, &Page::OnShowReleaseNotes);
    SetupProxy();
}

void KivFormFirmwareUpdate::OnShown()
{
    Link().pollStatusOnly();
    progressBar->hide();
    PbTryAgain->setEnabled(false);
    PB_UPGRADE->setEnabled(false);
    ResetSteps();
    mirrorIndex_ = 0;
    startTimer_.start(kStartDelay);
}

void KivFormFirmwareUpdate::ResetSteps()
{
    localVersion->setText(kNoVersion);
    serverVersion->setText(kNoVersion);
    Mark(Widget()->findChildren<QCheckBox*>(), kOpen);
}

void KivFormFirmwareUpdate::ShowBusy()
{
    progressBar->setRange(0, 0);
    progressBar->setValue(0);
    progressBar->show();
    for (QPushButton* button : {PbTryAgain, PB_UPGRADE, PB_CANCEL})
        button->setEnabled(false);
}

void KivFormFirmwareUpdate::OnUpgradeBegin()
{
    ShowBusy();
    ResetSteps();
    soft_version->setText(GlobalCfg::instance()->softwareVersion);
    PB_UPGRADE->hide();

    awaitingVersion_ = true;
    const Request query = Request::read(loaderMode_ ? BOOTPING : CMDCLASS_VERSION);
    if (!Link().send(MISSION_UPGRADE_VERSION, query))
        OnDeviceVersionUnknown();
}

void KivFormFirmwareUpdate::OnDeviceVersion(const kiv_app::DeviceModel* /*device*/,
                                            const kiv_app::RealtimeModel* status)
{
    ShowDeviceVersion(kDone, status->firmwareText());
}

void KivFormFirmwareUpdate::OnDeviceVersionUnknown()
{
    ShowDeviceVersion(kFailed, kNoVersion);
}

void KivFormFirmwareUpdate::ShowDeviceVersion(Qt::CheckState result, const QString& version)
{
    if (!std::exchange(awaitingVersion_, false))
        return;
    Mark({CB_CONNECT_CHECK, CB_CURRENT_CHECK}, result);
    localVersion->setText(version);
    RequestServerInfo();
}

void KivFormFirmwareUpdate::RequestServerInfo()
{
    PB_CANCEL->setEnabled(true);
    PbTryAgain->setEnabled(true);
    connect(&upgradeServer_, &KivServer::finished, this, &Page::OnRequestSrvInfoFinished);
    connect(&upgradeServer_, &KivServer::requestTimeout, this,
            &Page::OnRequestServerInformationTimeout);
    connect(&imageServer_, &KivServer::finished, this, &Page::OnDownloadHexSuccess);
    connect(&imageServer_, &KivServer::requestTimeout, this, &Page::OnDownloadHexTimeout);
    connect(&imageServer_, &KivServer::progress, this, &Page::OnDownloadProgress);

    const GlobalCfg& cfg = *GlobalCfg::instance();
    upgradeServer_.SetUrl(cfg.upgradeGetUrl + "index.php");
    upgradeServer_.RequestInfo(cfg.softwareVersion);
}

void KivFormFirmwareUpdate::OnRequestSrvInfoFinished(uint code)
{
    if (code == kServerInfoMalformed) {
        ShowNoInformation(kDone);
        progressBar->hide();
    } else if (code == kServerInfoParsed) {
        const FirmwareInfo& firmware = upgradeServer_.Info();
        progressBar->setRange(0, firmware.size);
        Mark({CB_SERVER_CHECK, CB_LASTEST_CHECK, CB_CORRECT}, kDone);
        serverVersion->setText(firmware.latest);
        logProgress(L"fileSize: %d\nfilename:%ls\nReleaseNotes: %ls\n", firmware.size,
                    firmware.file.toStdWString().c_str(), firmware.info.toStdWString().c_str());
        Download();
    }
}

void KivFormFirmwareUpdate::OnRequestServerInformationTimeout()
{
    ShowNoInformation(kFailed);
}

void KivFormFirmwareUpdate::ShowNoInformation(Qt::CheckState server)
{
    Mark({CB_SERVER_CHECK}, server);
    Mark({CB_CORRECT, CB_LASTEST_CHECK, CB_FIRMWARE_CHECK}, kFailed);
    serverVersion->setText(kNoVersion);
}

void KivFormFirmwareUpdate::Download()
{
    const FirmwareInfo& firmware = upgradeServer_.Info();
    imageServer_.SetUrl(mirrors_.at(mirrorIndex_));
    imageServer_.AcquireHexFile({firmware.user, firmware.pass, firmware.file, firmware.size});
}

void KivFormFirmwareUpdate::OnDownloadProgress(qint64 done, qint64 /*total*/)
{
    if (done <= progressBar->maximum())
        progressBar->setValue(static_cast<int>(done));
    logProgress(L"downloading :%d, total :%d\n", static_cast<int>(done), progressBar->maximum());
}

void KivFormFirmwareUpdate::OnDownloadHexSuccess()
{
    if (!imageServer_.HasImage(upgradeServer_.Info()))
        return OnDownloadHexTimeout();
    progressBar->hide();
    Mark({CB_FIRMWARE_CHECK}, kDone);
    if (AllDone({CB_CONNECT_CHECK, CB_CURRENT_CHECK, CB_SERVER_CHECK, CB_LASTEST_CHECK})) {
        PB_UPGRADE->show();
        PB_UPGRADE->setEnabled(true);
    }
    StopServers();
}

void KivFormFirmwareUpdate::OnDownloadHexTimeout()
{
    if (++mirrorIndex_ < mirrors_.size())
        return Download();
    Mark({CB_FIRMWARE_CHECK}, kFailed);
    StopServers();
}

void KivFormFirmwareUpdate::StopServers()
{
    imageServer_.Stop();
    upgradeServer_.Stop();
}

bool KivFormFirmwareUpdate::UserConfirms() const
{
    const QString text =
        upgradeServer_.Info().info + '\n' +
        tr("You must re-configure all the parameters of %1 after firmware upgrade.\n")
            .arg(StringResource::instance()->deviceText()) +
        tr("click \"YES\" start upgrade, click \"NO\" cancel.");
    QMessageBox box(QMessageBox::Information, tr("Release Note"), text,
                    QMessageBox::Yes | QMessageBox::No);
    box.setTextFormat(Qt::PlainText);
    return box.exec() == QMessageBox::Yes;
}

void KivFormFirmwareUpdate::OnShowReleaseNotes()
{
    // The page may have been left while the box was open, as when another controller is found.
    if (!UserConfirms() || !PB_UPGRADE->isEnabled())
        return;
    ShowBusy();
    emit SignalStartUpgrade(false, imageServer_.ReplyDevice());
}

void KivFormFirmwareUpdate::OnUpdateProgress(kiv_app::MissionModel* model)
{
    if (!model || model->missionCode != MISSION_FIRMWARE)
        return;
    if (model->done == kLoaderCommands)
        return Mark({CB_SYNC_CHECK}, kDone);
    const bool sendingBlocks = model->done > kLoaderCommands;
    progressBar->setRange(0, sendingBlocks ? static_cast<int>(model->total) : 0);
    progressBar->setValue(sendingBlocks ? static_cast<int>(model->done) : 0);
}

void KivFormFirmwareUpdate::OnUpgradeFinished()
{
    Mark({CB_FINISH}, kDone);
    Leave();
}

void KivFormFirmwareUpdate::OnUpgradeError()
{
    PB_CANCEL->setEnabled(true);
    PbTryAgain->setEnabled(true);
    PB_UPGRADE->hide();
    // A full or a busy bar would contradict the message.
    progressBar->hide();
}

void KivFormFirmwareUpdate::Leave()
{
    PB_CANCEL->setEnabled(true);
    // click() does nothing while the page view is disabled.
    emit PB_CANCEL->clicked();
}

void KivFormFirmwareUpdate::OnCancel()
{
    startTimer_.stop();
    awaitingVersion_ = false;
    PB_UPGRADE->setEnabled(false);
    StopServers();
}

void KivFormFirmwareUpdate::OnTryAgain()
{
    RestartAt(0);
}

void KivFormFirmwareUpdate::OnRefreshUSA()
{
    RestartAt(1);
}

void KivFormFirmwareUpdate::RestartAt(int mirror)
{
    StopServers();
    mirrorIndex_ = mirror;
    OnUpgradeBegin();
}
