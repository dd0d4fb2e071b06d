#include "app/global_cfg.h"
#include "app/string_resource.h"
#include "app/transfer_requests.h"
#include "ui/window/kiv_main_window.h"

using Window = KivMainWindow;
using Page = KivFormFirmwareUpdate;
using LocalDialog = InternalFunctionDialog;

void KivMainWindow::ConnectFirmware()
{
    connect(PB_INTERNAL, &QToolButton::clicked, this, &Window::OnInternal);
    connect(&localUpgrade_, &LocalDialog::SignalStartUpgrade, this, &Window::OnFirmwareUpgrade);
    connect(&firmwarePage_, &Page::SignalStartUpgrade, this, &Window::OnFirmwareUpgrade);
    connect(firmwarePage_.PB_CANCEL, &QPushButton::clicked, this, &Window::OnUpgradeExit);

    constexpr auto kProgress = &KivMissionView::SignalTransMissionProgress;
    connect(&missionView_, kProgress, this, &Window::OnFirmwareProgress);
    connect(&missionView_, kProgress, &localUpgrade_, &LocalDialog::OnUpdateProgress);
    connect(&missionView_, kProgress, &firmwarePage_, &Page::OnUpdateProgress);
}

// The local dialog can be closed while its transfer goes on.
bool KivMainWindow::Upgrading() const
{
    return firmwarePageOpen_ || flash_;
}

void KivMainWindow::OnInternal()
{
    localUpgrade_.exec();
}

void KivMainWindow::OnUpgradeOnline()
{
    tabMenu_.SetCurrentMenuPage(KivTabMenu::kNone);
    if (!std::exchange(firmwarePageOpen_, true))
        firmwareTrigger_.click();
    UpdateControls();
}

void KivMainWindow::OnFirmwareUpgrade(bool local, QIODevice& image)
{
    link_.pollStatusOnly();
    const auto requests = firmwareRequests(image, local, GlobalCfg::instance()->productId);
    if (!requests || !link_.sendBatch(MISSION_FIRMWARE, *requests))
        return OnFirmwareBreak();
    flash_ = Flash{local};
    ForgetParameters();
    UpdateControls();
}

void KivMainWindow::OnFirmwareProgress(kiv_app::MissionModel* model)
{
    if (flash_ && model->missionCode == MISSION_FIRMWARE)
        flash_->amongBlocks = model->done > kLoaderCommands && model->done + 1 < model->total;
}

// A controller may restart on entering and on leaving its loader. One that does so in between
// answers the remaining blocks all the same, but nothing says that it has kept the earlier ones.
void KivMainWindow::OnLinkLost()
{
    if (flash_ && flash_->amongBlocks)
        flash_->interrupted = true;
}

void KivMainWindow::EndFlash()
{
    flash_.reset();
    UpdateControls();
    localUpgrade_.OnUpgradeEnded();
}

void KivMainWindow::OnFirmwareComplete()
{
    if (flash_ && flash_->interrupted)
        return OnFirmwareBreak();
    link_.pollStatusOnly();
    EndFlash();
    firmwarePage_.OnUpgradeFinished();
    ShowResult(
        QMessageBox::Information,
        tr("Upgrade Complete.\nPower cycle the %1.").arg(StringResource::instance()->deviceText()));
}

void KivMainWindow::OnFirmwareBreak()
{
    EndFlash();
    firmwarePage_.OnUpgradeError();
    ShowResult(QMessageBox::Critical, tr("Upgrade Break"));
}
