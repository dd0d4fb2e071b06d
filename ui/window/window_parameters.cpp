#include "app/core_library.h"
#include "app/global_cfg.h"
#include "app/logging.h"
#include "common/plugin_registry.h"
#include "ui/window/kiv_main_window.h"

namespace {

// A row of a list that a feature switch may leave out.
template <typename Item>
struct Optional {
    Item item;
    int wanted = 1;
};

template <typename Item>
std::vector<Item> Wanted(std::initializer_list<Optional<Item>> rows)
{
    std::vector<Item> items;
    for (const auto& row : rows) {
        if (row.wanted)
            items.push_back(row.item);
    }
    return items;
}

} // namespace

void KivMainWindow::AddCommand(ProductId productId, CmdClass cmdClass, bool write)
{
    logProgress(L"Request Acquire %d Command ==>", static_cast<int>(cmdClass));
    CommandRecord record;
    const bool acquired = plugins_->acquireCommand(&record, productId, cmdClass, write);
    if (acquired)
        core_->CoreAddMissionCommand(&record);
    logProgress(acquired ? L" SUCCEEDED\n" : L" ERROR\n");
}

// Unlike a batch of writes, this goes on without a class that the plug-in does not know.
bool KivMainWindow::ReadClasses(MissionCode mission, const std::vector<CmdClass>& classes)
{
    if (core_->CoreBeginMission(mission) == kiv_module::CoreLibrary::kRefused)
        return false;
    for (const CmdClass cmdClass : classes)
        AddCommand(kProductId, cmdClass, false);
    core_->CoreEndMission();
    return true;
}

void KivMainWindow::OnRequestAll()
{
    const GlobalCfg& cfg = *GlobalCfg::instance();
    logProgress(L"Prepare Request ALL\n");
    ForgetParameters();
    const auto classes = Wanted<CmdClass>({
        {CMDCLASS_VERSION},
        {CMDCLASS_DEVICEINFO},
        {CMDCLASS_MOUNT},
        {CMDCLASS_SWASH},
        {CMDCLASS_ENGINE},
        {CMDCLASS_GV1EX, cfg.hasGovernor},
        {CMDCLASS_FBLKNOB},
        {CMDCLASS_TAILGYRO},
        {CMDCLASS_CHANNELDATA},
        {CMDCLASS_GET_SERVOTYPE},
        {CMDCLASS_AUTOPILOT},
        {CMDCLASS_NOTCHSET, cfg.hasNotch},
        {CMDCLASS_HFKNOB},
        {CMDCLASS_GIMBAL, cfg.hasGimbal},
        {CMDCLASS_CENTERSET},
        {CMDCLASS_VOLTAGE, cfg.hasVoltage},
        {CMDCLASS_RECEIVER, cfg.v4Option1},
        {CMDCLASS_FLYBARLESS, cfg.flybarlessLimit},
    });
    readAllOwed_ = !ReadClasses(MISSION_READ_ALL, classes);
}

// What the pages show may be another controller's, or from before an import, a reset or an upgrade.
void KivMainWindow::ForgetParameters()
{
    allRead_ = false;
    for (CAnimationForm* page : AllPages())
        page->ForgetRecord();
}

// Writing from pages that were never read would replace good settings, so they are read instead.
bool KivMainWindow::ReadFirst()
{
    if (!allRead_)
        OnRequestAll();
    return !allRead_;
}

void KivMainWindow::OnWriteAll()
{
    const GlobalCfg& cfg = *GlobalCfg::instance();
    logProgress(L"Prepare Write ALL Parameters\n");
    if (ReadFirst())
        return;
    const auto requests = Wanted<Request>({
        {mountingPage_.PayloadRequest(CMDCLASS_MOUNT).orLog(L"CMDCLASS_MOUNT")},
        {swashplatePage_.PayloadRequest(CMDCLASS_SWASH).orLog(L"CMDCLASS_SWASH")},
        {tailGyroPage_.TailGyroRequest().orLog(L"CMDCLASS_TAILGYRO")},
        {tailGyroPage_.ServoTypeRequest().orLog(L"CMDCLASS_SERVOTYPE")},
        {enginePage_.PayloadRequest(CMDCLASS_ENGINE).orLog(L"CMDCLASS_ENGINE")},
        {flybarlessPage_.PayloadRequest(CMDCLASS_FBLKNOB).orLog(L"CMDCLASS_FBLKNOB")},
        {autoPilotPage_.WriteRequest(CMDCLASS_AUTOPILOT).orLog(L"CMDCLASS_AUTOPILOT")},
        {autoPilotPage_.WriteRequest(CMDCLASS_NOTCHSET).orLog(L"CMDCLASS_NOTCHSET"), cfg.hasNotch},
        {centerSetPage_.PayloadRequest(CMDCLASS_CENTERSET).orLog(L"CMDCLASS_CENTERSET")},
        {gimbalPage_.PayloadRequest(CMDCLASS_GIMBAL).orLog(L"CMDCLASS_GIMBAL"), cfg.hasGimbal},
    });
    link_.sendBatch(MISSION_WRITE_ALL, requests);
}

void KivMainWindow::DisableAllKnob()
{
    if (!GlobalCfg::instance()->hasDisableKnobs || ReadFirst())
        return;
    // The gains travel with the knobs. Defaults that were only looked at must not replace them.
    flybarlessPage_.ShowAfresh(&realtimeModel_);
    autoPilotPage_.ShowAfresh(&realtimeModel_);
    flybarlessPage_.ResetKnobChannels();
    autoPilotPage_.ResetKnobSelection();
    const std::vector requests{
        flybarlessPage_.PayloadRequest(CMDCLASS_FBLKNOB).orLog(L"Acquire CMDCLASS_HFKNOB\n"),
        autoPilotPage_.WriteRequest(CMDCLASS_HFKNOB)};
    link_.sendBatch(MISSION_DISABLE_KNOBS, requests);
}

void KivMainWindow::OnWriteCurrentPage()
{
    pageManager_.WriteCurrentPage();
}

void KivMainWindow::OnReadCurrentPage()
{
    pageManager_.ReadCurrentPage();
}
