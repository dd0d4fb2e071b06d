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

void KivMainWindow::Enable(const Widgets& widgets, bool enabled)
{
    for (QWidget* widget : widgets)
        widget->setEnabled(enabled);
}

KivMainWindow::Widgets KivMainWindow::SideMenu() const
{
    return {GV_MENU, DPB_MENU_UP, DPB_MENU_DOWN};
}

KivMainWindow::Widgets KivMainWindow::TransferButtons() const
{
    return {DPB_WRITE, DPB_READ, DPB_WRITEALL};
}

// All that leads to the controller's parameters.
KivMainWindow::Widgets KivMainWindow::ParameterControls() const
{
    return SideMenu() + TransferButtons() + Widgets{DPB_WIZARD, DPB_SAVE, DPB_OPEN};
}

KivMainWindow::Widgets KivMainWindow::TitleControls() const
{
    return {TB_TOOL, DTB_ABOUT, PB_INTERNAL, CloseBTN, MinBTN};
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
    wizardMode_ = false;
}

void KivMainWindow::SlotWizard()
{
    wizardMode_ = true;
    Enable(SideMenu() + Widgets{TB_TOOL, DPB_WIZARD}, false);
    wizard_.Restart();
    OnRequestAll();
}

void KivMainWindow::SlotWizardExit()
{
    wizardMode_ = false;
    Enable(SideMenu() + TitleControls() + Widgets{DPB_WIZARD, DPB_SAVE, DPB_OPEN}, true);
}

void KivMainWindow::LeaveWizard()
{
    SlotWizardExit();
    tabMenu_.SetCurrentMenuPage(KivTabMenu::kNone);
    OnUpgradeExit();
}

void KivMainWindow::OnUpgradeExit()
{
    firmwarePageOpen_ = false;
    Enable(ParameterControls() + TitleControls(), true);
    ShowFirstPage();
    CheckFirmwareVersion();
}
