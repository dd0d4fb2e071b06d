#include "ui/window/kiv_main_window.h"

#include "app/core_library.h"
#include "app/global_cfg.h"
#include "ui/window/placement.h"

#include <QCloseEvent>

KivMainWindow::KivMainWindow(kiv_app::ModelRegistry* models, kiv_module::CoreLibrary* core,
                             kiv_module::PluginRegistry* plugins)
    : models_(models), core_(core), plugins_(plugins), settings_(GlobalCfg::instance()->productKey)
{
    setupUi(this);
    ConnectControls();
    ConnectWizard();
    ConnectNewsletter();
    BuildToolMenus();
    BuildSideMenu();
    RegisterPages();
    StartContextHelp();
    ConnectViews();
    ConnectBackup();
    ConnectFirmware();
    ApplyStyle();
    retranslateMenus();
    centreOnScreen(this);

    // Last, since device events may arrive from here on.
    link_.pollStatusOnly();
    core_->CoreDetectDevice();
}

KivMainWindow::~KivMainWindow() = default;

// The one place that locks and unlocks, so that the end of one state cannot lift another's lock.
void KivMainWindow::UpdateControls()
{
    const bool parameters = !Upgrading() && !versionRefused_;
    const bool flashingLocally = flash_ && flash_->local;
    const std::pair<Widgets, bool> rules[]{
        {{DPB_SAVE, DPB_OPEN}, parameters},
        {{DPB_WRITE, DPB_READ, DPB_WRITEALL}, parameters && !missionRunning_},
        {{DPB_WIZARD}, parameters && !wizardMode_},
        {{GV_MENU, DPB_MENU_UP, DPB_MENU_DOWN}, parameters && !wizardMode_ && !readingAll_},
        {{GV_PAGE}, firmwarePageOpen_ ? !flashingLocally : parameters && !readingAll_},
        // The firmware upgrade is the way out of a wizard whose controller has the wrong version.
        {{TB_TOOL}, !Upgrading() && (!wizardMode_ || versionRefused_)},
        {{DTB_ABOUT, CloseBTN, MinBTN}, !Upgrading()},
        {{PB_INTERNAL}, !firmwarePageOpen_},
    };
    for (const auto& [widgets, enabled] : rules) {
        for (QWidget* widget : widgets)
            widget->setEnabled(enabled);
    }
}

const kiv_app::DeviceModel* KivMainWindow::Device() const
{
    return models_->find<kiv_app::DeviceModel>();
}

void KivMainWindow::showEvent(QShowEvent* event)
{
    everShown_ = true;
    RequestNewsletterVersion();
    QFrame::showEvent(event);
}

void KivMainWindow::closeEvent(QCloseEvent* event)
{
    // Half an image would leave the controller without firmware.
    if (flash_)
        return event->ignore();
    QFrame::closeEvent(event);
    OnAppClose();
}

void KivMainWindow::OnAppClose()
{
    core_->CoreRelease();
}

void KivMainWindow::OnSkip()
{
    show();
    ShowFirstPage();
}

// The program must never run on without a window.
void KivMainWindow::OnSplashClosed()
{
    if (!everShown_)
        OnSkip();
}

void KivMainWindow::ShowFirstPage()
{
    if (firmwarePageOpen_ || tabMenu_.CurrentMenuPage() != KivTabMenu::kNone)
        return;
    tabMenu_.ButtonByName("Mounting")->click();
    // Selecting the first step brings the top of the menu into view; the highlight is not wanted.
    tabMenu_.SelectItem(1);
    tabMenu_.SelectItem(KivTabMenu::kNone);
    tabMenu_.SetCurrentMenuPage(0);
    SlotWizardExit();
}

void KivMainWindow::SlotWizard()
{
    wizardMode_ = true;
    UpdateControls();
    wizard_.Restart();
    OnRequestAll();
}

void KivMainWindow::SlotWizardExit()
{
    wizardMode_ = false;
    UpdateControls();
}

void KivMainWindow::LeaveWizard()
{
    tabMenu_.SetCurrentMenuPage(KivTabMenu::kNone);
    OnUpgradeExit();
}

void KivMainWindow::OnUpgradeExit()
{
    firmwarePageOpen_ = false;
    UpdateControls();
    ShowFirstPage();
    CheckFirmwareVersion();
}
