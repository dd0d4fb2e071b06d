#include "tests/soak/soak.h"

#include "app/views.h"
#include "ui/framework/animation_form.h"

#include <QCheckBox>
#include <QDeadlineTimer>

#include <unistd.h>

using namespace std::chrono_literals;
using sim::Fault;

namespace {

// The slowest honest round has a transfer run through all its retries.
constexpr unsigned kHangSeconds = 240;
constexpr auto kRecoveryLimit = 60s;
constexpr const char* kFirmwarePage = "FirmwareUpdatePage";

} // namespace

Soak::Soak(unsigned seed) : seed_(seed), dice_(seed), firstSetUp_(controller.eeprom())
{
    // Pages that the shipped configuration leaves out.
    cfg.hasVoltage = 1;
    cfg.hasTxCalibrationV4 = static_cast<int>(seed % 2);
    cfg.hasTxCalibration = 1 - cfg.hasTxCalibrationV4;

    controller.stopLogging();
    controller.moveSticks();
    controller.dropOffUsbForLoader();
    controller.onRequest([this](const sim::Request&) { ++requests_; });
    answer = QMessageBox::Yes;
    onMessage = [this](const QMessageBox* box) { judge(box->text()); };

    pull_.setSingleShot(true);
    plugBack_.setSingleShot(true);
    QObject::connect(&pull_, &QTimer::timeout, [this] { controller.unplug(); });
    QObject::connect(&plugBack_, &QTimer::timeout, [this] {
        step("cable in");
        ++tally_["replugs"];
        controller.plug();
    });
    QObject::connect(&attendant_, &QTimer::timeout, [this] {
        attendToCable();
        attendToDialog();
    });
}

void Soak::run(std::chrono::seconds duration)
{
    static constexpr Activity kActivities[]{
        {"pages", &Soak::editPages, sim::kAnyCommand, 5},
        {"wizard", &Soak::walkWizard, sim::kAnyCommand, 2},
        {"menus", &Soak::useMenus, sim::kAnyCommand, 2},
        {"export", &Soak::exportSetUp, sim::kExport, 3},
        {"import", &Soak::importSetUp, sim::kImport, 3},
        {"online upgrade", &Soak::upgradeOnline, sim::kFirmwareBlock, 2},
        {"local upgrade", &Soak::upgradeLocally, sim::kFirmwareBlock, 2},
    };
    std::vector<Activity> urn;
    for (const Activity& activity : kActivities)
        urn.insert(urn.end(), activity.weight, activity);

    alarm(kHangSeconds);
    clock_.start();
    publishImage();
    start();
    followProgram();
    attendant_.start(5);
    warmUp();
    for (const QDeadlineTimer end(duration); !end.hasExpired(); alarm(kHangSeconds)) {
        step(QString::fromStdString(usage_.sample()));
        dice_.nextStep();
        playRound(dice_.oneOf(urn));
    }
    require(usage_.grown().empty(), "nothing grows:" + QString::fromStdString(usage_.grown()));
    attendant_.stop();
    require(window()->close(), "the window closes");
    quit();
    report();
}

void Soak::followProgram()
{
    const auto* missions = window()->findChild<KivMissionView*>();
    QObject::connect(missions, &KivMissionView::SignalMissionStart, [this](const auto* model) {
        ++missions_;
        verdictDue_ |= QList<int>{MISSION_EXPORT, MISSION_IMPORT, MISSION_FIRMWARE}.contains(
            model->missionCode);
    });
    for (const auto end :
         {&KivMissionView::SignalTransMissionComplete, &KivMissionView::SignalTransMissionBreak})
        QObject::connect(missions, end, [this] { --missions_; });
    QObject::connect(window()->findChild<KivRealtimeView*>(), &KivRealtimeView::SignalStatus,
                     [this](const auto* model) { online_ = model->online; });
}

void Soak::playRound(const Activity& activity)
{
    step(QString("== round %1: %2").arg(++tally_["rounds"]).arg(activity.name));
    spoilLink(activity.target);
    // Whatever this sends may still be under way when the activity begins.
    dice_.nextStep();
    changePage();
    editPage();
    dice_.nextStep();
    (this->*activity.act)();
    awaitVerdict();
    recover();
    messages.clear();
}

void Soak::spoilLink(sim::Command target)
{
    static constexpr Fault::Kind kQuick[]{Fault::Doubled, Fault::Split, Fault::Delay};
    // Each of these costs a reply's time-out, so they are rarer.
    static constexpr Fault::Kind kSlow[]{Fault::Silence, Fault::LostReply, Fault::Damaged,
                                         Fault::Truncated, Fault::Delay};
    const auto inject = [&](Fault::Kind kind, int times, std::chrono::milliseconds delay) {
        const sim::Command command =
            dice_.chance(75) || kind == Fault::Refused ? target : sim::kAnyCommand;
        const int after = dice_.between(0, 31);
        step(QString::asprintf("fault %d at command %d after %d, %d times, %d ms", kind, command,
                               after, times, static_cast<int>(delay.count())));
        controller.inject({kind, command, after, times, delay});
    };

    controller.setLatency(std::chrono::microseconds(dice_.between(0, 2000)));
    for (int left = dice_.between(0, 4); left > 0; --left) {
        const Fault::Kind kind = dice_.oneOf(kQuick);
        const int times = dice_.between(1, 6);
        inject(kind, times, dice_.time(1, 20));
    }
    while (dice_.chance(25)) {
        const Fault::Kind kind = dice_.oneOf(kSlow);
        inject(kind, 1, dice_.time(1900, 3000));
    }
    if (dice_.chance(10))
        inject(Fault::Short, 1, {});
    // Only for the EEPROM is it known what a refusal looks like.
    if (dice_.chance(20) && (target == sim::kExport || target == sim::kImport))
        inject(Fault::Refused, 1, {});
    if (dice_.chance(35))
        inject(Fault::Unplug, dice_.between(1, 2), {});
    plugBack_.setInterval(dice_.chance(10) ? dice_.time(1000, 3000) : dice_.time(0, 200));
    if (dice_.chance(55))
        pull_.start(dice_.time(0, 1500));
}

void Soak::attendToCable()
{
    if (controller.plugged() || plugBack_.isActive())
        return;
    step("cable out");
    plugBack_.start();
}

void Soak::recover()
{
    step("recovering");
    // Only the program's own memory is to be judged.
    forgetOutcomes();
    server().forgetRequests();
    const QDeadlineTimer limit(kRecoveryLimit);
    while (pull_.isActive())
        pause(10ms);
    controller.clearFaults();
    server().serveFirmware(image_);

    // The window has to be usable on both sides of a poll, which shows that the heartbeat runs.
    for (int seen = INT_MAX; !obstacle().isEmpty() || requests_ <= seen; pause(10ms)) {
        require(!limit.hasExpired(), "the window comes back: " + obstacle());
        seen = obstacle().isEmpty() ? std::min<int>(seen, requests_) : INT_MAX;
        if (controller.portOpen() && missions_ == 0 && shownPage())
            nudge();
    }
}

// What keeps a pilot from working; empty when nothing does.
QString Soak::obstacle()
{
    QStringList locked{"GV_PAGE",      "GV_MENU",   "DPB_READ",   "DPB_WRITE",
                       "DPB_WRITEALL", "DPB_SAVE",  "DPB_WIZARD", "DPB_OPEN",
                       "TB_TOOL",      "DTB_ABOUT", "CloseBTN"};
    locked.removeIf([this](const QString& name) { return find(name)->isEnabled(); });
    const std::pair<bool, QString> obstacles[]{
        {!controller.portOpen(), "the port is closed"},
        {missions_ > 0 || verdictDue_, "a command has no outcome"},
        {controller.inLoader(), "the controller is in its loader, at " + shownPageName()},
        {!online_, "the controller shows as offline"},
        {!shownPage(), "no page is shown"},
        {shownPageName().startsWith("Step") || shownPageName() == kFirmwarePage,
         shownPageName() + " cannot be left"},
        {!locked.isEmpty(), locked.join(", ") + " disabled at " + shownPageName()},
    };
    for (const auto& [present, what] : obstacles) {
        if (present)
            return what;
    }
    return {};
}

// Only what a pilot can be asked to do: finish the wizard, and repeat or leave an upgrade.
void Soak::nudge()
{
    if (shownPageName() != kFirmwarePage) {
        if (!press("PB_NEXT") && !press("PB_FINISH") && controller.inLoader())
            choose("TB_TOOL", "Firmware upgrade");
    } else if (!controller.inLoader()) {
        press("PB_CANCEL");
    } else if (!press("PB_UPGRADE") &&
               find<QCheckBox>("CB_FIRMWARE_CHECK")->checkState() != Qt::Unchecked) {
        press("PbTryAgain");
    }
}

void Soak::step(const QString& what)
{
    std::printf("%9.3f %s\n", static_cast<double>(clock_.elapsed()) / 1000, qUtf8Printable(what));
    std::fflush(stdout);
}

// An exception would not get through the event loops of the open dialogs.
void Soak::require(bool holds, const QString& promise)
{
    if (holds)
        return;
    report();
    std::fprintf(stderr, "FAILED with seed %u. Broken: %s\n", seed_, qUtf8Printable(promise));
    screenshot(window(), "soak_failure");
    std::_Exit(EXIT_FAILURE);
}

void Soak::report() const
{
    for (const auto& [what, count] : tally_)
        std::fprintf(stderr, "%7d %s\n", count, qUtf8Printable(what));
    std::fputs(usage_.table().c_str(), stderr);
}

void Soak::pause(std::chrono::milliseconds time)
{
    const QDeadlineTimer end(time);
    std::ignore = waitUntil([&] { return end.hasExpired(); });
}
