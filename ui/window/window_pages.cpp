#include "app/global_cfg.h"
#include "app/string_resource.h"
#include "ui/framework/kiv_form_menu_button.h"
#include "ui/help/help_painters.h"
#include "ui/window/kiv_main_window.h"

// Offered or not, every page is watched, sized and translated.
std::vector<CAnimationForm*> KivMainWindow::AllPages()
{
    return {
        &mountingPage_,  &flybarlessPage_, &swashplatePage_, &tailGyroPage_,  &enginePage_,
        &centerSetPage_, &txPage_,         &receiverPage_,   &autoPilotPage_, &gimbalPage_,
        &voltagePage_,   &step1_,          &step2_,          &step3_,         &step4_,
        &step5_,         &step6_,          &step7_,          &step8_,         &step9_,
        &checkPage_,     &firmwarePage_,
    };
}

std::vector<KivMainWindow::MenuPage> KivMainWindow::MenuPages()
{
    const GlobalCfg& cfg = *GlobalCfg::instance();
    // clang-format off
    return {
        {QT_TRANSLATE_NOOP("ORVOWindow", "Mounting"), cfg.mountingIcon, true, &mountingPage_},
        {QT_TRANSLATE_NOOP("ORVOWindow", "Flybarless"), cfg.flybarlessIcon, true, &flybarlessPage_},
        {QT_TRANSLATE_NOOP("ORVOWindow", "SwashPlate"), cfg.swashplateIcon, true, &swashplatePage_},
        {QT_TRANSLATE_NOOP("ORVOWindow", "Tail Gyro"), cfg.tailGyroIcon, true, &tailGyroPage_},
        {QT_TRANSLATE_NOOP("ORVOWindow", "Engine"), cfg.engineIcon, cfg.hasEngine != 0, &enginePage_},
        {QT_TRANSLATE_NOOP("ORVOWindow", "Tx Cali"), cfg.calibrationIcon, true, TransmitterPage()},
        {QT_TRANSLATE_NOOP("ORVOWindow", "Check"), cfg.checkIcon, true, &checkPage_},
        {QT_TRANSLATE_NOOP("ORVOWindow", "AutoPilot"), cfg.autoPilotIcon, true, &autoPilotPage_},
        {QT_TRANSLATE_NOOP("ORVOWindow", "Center Pos."), cfg.centerSetIcon, cfg.hasCenterPos != 0, &centerSetPage_},
        {QT_TRANSLATE_NOOP("ORVOWindow", "Voltage"), cfg.voltageIcon, cfg.hasVoltage != 0, &voltagePage_},
        {QT_TRANSLATE_NOOP("ORVOWindow", "Gimbal"), cfg.gimbalIcon, cfg.hasGimbal != 0, &gimbalPage_},
    };
    // clang-format on
}

// In the order in which the wizard goes through them.
std::vector<KivMainWindow::WizardStep> KivMainWindow::WizardSteps()
{
    return {
        {&step1_, "", true},
        {&step2_, "Mounting", true},
        {&step3_, "Tx Cali", true},
        {&step5_, "Flybarless", true},
        {&step4_, "SwashPlate", true},
        {&step6_, "Tail Gyro", true},
        {&step7_, "Engine", GlobalCfg::instance()->hasEngine != 0},
        {&step8_, "Tx Cali", true},
        {&step9_, "Check", true},
    };
}

// Null when the configuration offers neither.
CAnimationForm* KivMainWindow::TransmitterPage()
{
    const GlobalCfg& cfg = *GlobalCfg::instance();
    if (cfg.hasTxCalibration)
        return &txPage_;
    return cfg.hasTxCalibrationV4 ? &receiverPage_ : nullptr;
}

void KivMainWindow::BuildSideMenu()
{
    menuScene_.setSceneRect(GV_MENU->rect());
    GV_MENU->setScene(&menuScene_);
    tabMenu_.SetScene(&menuScene_);
    for (const MenuPage& entry : MenuPages()) {
        if (entry.offered)
            tabMenu_.AddItem(new KivFormMenuButton(entry.name, QPixmap(entry.icon)));
    }
    tabMenu_.Start();
}

void KivMainWindow::BuildWizard()
{
    QStringList menuEntries;
    for (const WizardStep& step : WizardSteps()) {
        if (!step.offered)
            continue;
        auto* item = new KivWizardItem(&wizard_, &tabMenu_);
        pageManager_.AddPage(item->Button(), step.page);
        wizard_.Add(item);
        menuEntries << step.menuEntry;
    }
    tabMenu_.SetWizardEntries(menuEntries);
}

void KivMainWindow::RegisterPages()
{
    for (CAnimationForm* page : AllPages()) {
        // A page that is not offered never reaches the page manager, and must not count as shown.
        page->setOpacity(0);
        changedMonitor_.Register(page);
    }

    GV_PAGE->setScene(&pageScene_);
    pageManager_.SetScene(&pageScene_);
    for (const MenuPage& entry : MenuPages()) {
        if (entry.offered && entry.page)
            pageManager_.AddPage(tabMenu_.ButtonByName(entry.name), entry.page);
    }
    pageManager_.AddPage(&firmwareTrigger_, &firmwarePage_);
    BuildWizard();
    pageManager_.Start();
    FitPages();
}

void KivMainWindow::StartContextHelp()
{
    // The texts were first built before the stored language was installed.
    StringResource::instance()->retranslate();
    // Some texts indent with a tab, and the usual one takes a third of the box.
    HELP_INFORMATION->setTabStopDistance(12);
    GV_SAMPLE->setScene(&helpScene_);

    contextHelp_.SetFile(":/png/Resources/Tolvar.xml");
    contextHelp_.AddPainter(
        std::make_unique<KivSwashPainter>(nullptr, HELP_INFORMATION, &helpScene_));
    contextHelp_.AddPainter(
        std::make_unique<KivGeneralPainter>(nullptr, HELP_INFORMATION, &helpScene_));
    contextHelp_.AddPainter(
        std::make_unique<KivMountingPainter>(nullptr, HELP_INFORMATION, &helpScene_));
    for (CAnimationForm* page : AllPages())
        contextHelp_.AddPage(page);
    contextHelp_.Start();
}
