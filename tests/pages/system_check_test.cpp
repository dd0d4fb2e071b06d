#include "tests/support/window/window_rig.h"
#include "wizard/content_system_check.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const QString kAskForAuto = "Switch to AUTO mode, and START";
const QString kAskForManual = "Switch to MANUAL mode, and STOP";
const QString kAtStart = "PB_IMUCheck PB_START_POWER PB_StartCheck";

struct Axis {
    const char* label;
    const char* picture;
    const char* movingPicture;
    QString stem;
    sim::Channel channel;
};

const Axis kAxes[]{
    {"up_down_label", "updown_check", "updown_check_focus", "Updown", sim::kPitch},
    {"front_back_label", "frontback_check", "frontback_check_focus", "Frontback", sim::kElevator},
    {"left_right_label", "Leftright_check", "Leftright_check_focus", "Leftright", sim::kAileron},
    {"rudder_label", "rudder_check", "rudder_check_foucs", "Rudder", sim::kRudder},
};

class SystemCheck : public WindowTest {
protected:
    void SetUp() override
    {
        controller.setCheckPace(std::nullopt);
        start();
        open();
        controller.clearRequests();
    }

    virtual void open() { openPage("Check"); }

    QString enabledButtons() const
    {
        QStringList names;
        for (const auto* button : find("widget")->findChildren<QAbstractButton*>()) {
            if (button->isEnabled())
                names << button->objectName();
        }
        names.sort();
        return names.join(' ');
    }

    bool shows(const char* label, const QString& picture) const
    {
        const QPixmap wanted(QString(":/png/Resources/") + picture + ".png");
        return !wanted.isNull() && find<QLabel>(label)->pixmap().toImage() == wanted.toImage();
    }

    QString result() const
    {
        if (shows("VoltageSuccess", "Engine/true"))
            return "passed";
        return shows("VoltageSuccess", "Engine/false") ? "failed" : "";
    }

    void press(const QString& button)
    {
        click(button);
        settle();
    }

    void finishStep(int step)
    {
        controller.reportOutputProgress(step, 100);
        ASSERT_TRUE(waitUntil([this] { return !enabledButtons().isEmpty(); }));
    }

    void waitForRequests(sim::Command command, int more)
    {
        const int wanted = controller.count(command) + more;
        ASSERT_TRUE(waitUntil([&] { return controller.count(command) >= wanted; }));
        settle();
    }

    void readVoltage(int millivolts)
    {
        controller.setVoltage(millivolts);
        waitForRequests(sim::kReadLiveVoltage, 2);
    }

    // Of the page and the wizard's step together.
    QList<QTimer*> runningTimers(int interval) const
    {
        auto timers =
            page("CheckPage")->findChildren<QTimer*>() + page("Step9Page")->findChildren<QTimer*>();
        timers.removeIf([=](auto* t) { return !t->isActive() || t->interval() != interval; });
        return timers;
    }

    static void fire(QTimer* timer) { QMetaObject::invokeMethod(timer, "timeout"); }

    void timeOut()
    {
        const auto timers = runningTimers(20000);
        ASSERT_EQ(timers.size(), 1);
        fire(timers.front());
        settle();
    }

    void setMode(sim::FlightMode mode)
    {
        controller.changeStatus([mode](sim::Status& status) { status.controlMode = mode; });
    }
};

// The page and the wizard's step must behave alike.
class EitherCheck : public SystemCheck, public testing::WithParamInterface<const char*> {
protected:
    bool onPage() const { return GetParam() == QString("page"); }

    void open() override
    {
        if (onPage())
            SystemCheck::open();
        else
            openWizardStep("Step9Page");
    }

    // To another page or the wizard's step before, and back.
    void leaveAndComeBack()
    {
        if (onPage()) {
            openPage("Mounting");
        } else {
            click("PB_BACK");
            waitForPage("Step8Page");
        }
        open();
    }
};

INSTANTIATE_TEST_SUITE_P(, EitherCheck, testing::Values("page", "step"),
                         [](const auto& test) { return test.param; });

TEST_P(EitherCheck, WalksThroughTheAxesAndReversesEach)
{
    EXPECT_EQ(enabledButtons(), kAtStart);
    expectTidy(QString("check_") + GetParam());

    std::uint8_t step = 0;
    for (const Axis& axis : kAxes) {
        SCOPED_TRACE(axis.label);
        const bool last = ++step == 4;
        controller.clearRequests();
        press("PB_StartCheck");
        EXPECT_THAT(controller.commands(), ElementsAre(sim::kReadServoConfig, sim::kCheckOutput));
        EXPECT_EQ(controller.lastData(sim::kCheckOutput), (sim::Bytes{step, 0}));
        EXPECT_EQ(enabledButtons(), "");
        for (const Axis& other : kAxes)
            EXPECT_TRUE(shows(other.label, &other == &axis ? other.movingPicture : other.picture));

        finishStep(step);
        const QString reverse = "DPB_" + axis.stem + "Reverse";
        QStringList offered{reverse, "PB_" + axis.stem + "ReCheck"};
        if (!last)
            offered << "PB_StartCheck";
        offered.sort();
        EXPECT_EQ(enabledButtons(), offered.join(' '));
        EXPECT_EQ(text("PB_StartCheck"), last ? kAskForManual : "NEXT");

        const bool reversed = controller.reversed(axis.channel);
        EXPECT_EQ(checked(reverse), reversed);
        press(reverse);
        EXPECT_EQ(controller.lastData(sim::kReverseChannel),
                  (sim::Bytes{static_cast<std::uint8_t>(axis.channel), !reversed}));
        EXPECT_EQ(checked(reverse), !reversed);
    }
    expectTidy(QString("check_done_") + GetParam());
}

TEST_P(EitherCheck, ComingBackStartsTheOutputCheckAtItsFirstAxis)
{
    for (const int step : {1, 2}) {
        press("PB_StartCheck");
        finishStep(step);
    }
    leaveAndComeBack();
    EXPECT_EQ(enabledButtons(), kAtStart);
    controller.clearRequests();
    press("PB_StartCheck");
    EXPECT_EQ(controller.lastData(sim::kCheckOutput), (sim::Bytes{1, 0}));
    for (const Axis& axis : kAxes) {
        const bool moving = &axis == &kAxes[0];
        EXPECT_TRUE(shows(axis.label, moving ? axis.movingPicture : axis.picture)) << axis.label;
    }
}

TEST_P(EitherCheck, AReverseButtonEndsShowingWhatTheControllerHas)
{
    press("PB_StartCheck");
    finishStep(1);
    controller.inject({.kind = sim::Fault::Refused, .command = sim::kReverseChannel});
    press("DPB_UpdownReverse");
    EXPECT_EQ(controller.count(sim::kReverseChannel), 1);
    EXPECT_EQ(checked("DPB_UpdownReverse"), controller.reversed(sim::kPitch));
}

TEST_F(SystemCheck, RecheckRepeatsTheStepAndIgnoresStrayReports)
{
    press("PB_StartCheck");
    finishStep(1);
    controller.clearRequests();
    controller.hold(sim::kCheckOutput);
    click("PB_UpdownReCheck");
    ASSERT_TRUE(controller.waitFor(sim::kCheckOutput));
    for (const int step : {0, 5, 1})
        controller.reportOutputProgress(step, 100);
    controller.release();
    settle();
    EXPECT_EQ(enabledButtons(), "");
    EXPECT_EQ(controller.count(sim::kReadServoConfig), 0);
    EXPECT_EQ(controller.lastData(sim::kCheckOutput), (sim::Bytes{1, 0}));
}

TEST_F(SystemCheck, ManualModeEndsTheOutputCheckAndAutoStartsItAfresh)
{
    press("PB_StartCheck");
    finishStep(1);
    press("PB_StartCheck");
    controller.clearRequests();
    setMode(sim::FlightMode::Manual);
    waitForRequests(sim::kPing, 3);
    EXPECT_EQ(enabledButtons(), "");
    EXPECT_TRUE(shows("front_back_label", "frontback_check"));
    // Once from the page, once from the wizard's step.
    EXPECT_THAT(controller.commands(), ElementsAre(sim::kReadServoConfig, sim::kReadServoConfig));

    setMode(sim::FlightMode::GpsCruise);
    ASSERT_TRUE(waitUntil([this] { return enabledButtons() == kAtStart; }));
    controller.reportOutputProgress(2, 100);
    ASSERT_TRUE(waitUntil([this] { return find("PB_FrontbackReCheck")->isEnabled(); }));
    press("PB_FrontbackReCheck");
    EXPECT_EQ(controller.count(sim::kCheckOutput), 0);
    press("PB_StartCheck");
    EXPECT_EQ(controller.lastData(sim::kCheckOutput), (sim::Bytes{1, 0}));
}

TEST_P(EitherCheck, TheImuCheckRunsUntilTheControllerEndsIt)
{
    press("PB_IMUCheck");
    EXPECT_THAT(controller.commands(), ElementsAre(sim::kCheckImu));
    EXPECT_EQ(enabledButtons(), "");
    EXPECT_EQ(text("PB_IMUCheck"), kAskForManual);
    controller.finishImuCheck();
    ASSERT_TRUE(waitUntil([this] { return enabledButtons() == kAtStart; }));
    EXPECT_EQ(text("PB_IMUCheck"), kAskForAuto);
}

TEST_P(EitherCheck, TheBatteryPassesOnlyIfEveryReadingIsHighEnough)
{
    const std::pair<int, const char*> cases[]{{3500, "passed"}, {3499, "failed"}};
    for (const auto& [lowest, verdict] : cases) {
        controller.clearRequests();
        press("PB_START_POWER");
        EXPECT_EQ(result(), "");
        EXPECT_EQ(enabledButtons(), "PB_STOP_POWER");
        readVoltage(lowest);
        readVoltage(5000);
        timeOut();
        EXPECT_EQ(result(), verdict);
        EXPECT_EQ(enabledButtons(), kAtStart);
        EXPECT_THAT(controller.commands({sim::kPing, sim::kReadLiveVoltage}),
                    ElementsAre(sim::kStartVoltageCheck, sim::kStopVoltageCheck));
        waitForRequests(sim::kPing, 1);
    }
    expectTidy(QString("check_failed_") + GetParam());
}

// Runs for the whole 20 seconds.
TEST_F(SystemCheck, TheBatteryTestLastsTwentySecondsAndShowsItsLastOne)
{
    QElapsedTimer clock;
    clock.start();
    press("PB_START_POWER");
    const auto countdown = runningTimers(1000);
    const auto timeout = runningTimers(20000);
    ASSERT_EQ(countdown.size(), 1);
    ASSERT_EQ(timeout.size(), 1);
    // Half the time a coarse timer would pass the checks below all the same.
    EXPECT_EQ(countdown.front()->timerType(), Qt::PreciseTimer);
    EXPECT_EQ(timeout.front()->timerType(), Qt::PreciseTimer);

    const QObject listener;
    QStringList shown;
    QObject::connect(countdown.front(), &QTimer::timeout, &listener,
                     [&] { shown << text("PB_START_POWER"); });
    QStringList shownAtTheEnd;
    qint64 lasted = 0;
    QObject::connect(timeout.front(), &QTimer::timeout, &listener, [&] {
        lasted = clock.elapsed();
        shownAtTheEnd = shown;
    });
    ASSERT_TRUE(waitUntil([&] { return lasted > 0; }, std::chrono::seconds(40)));
    EXPECT_GE(lasted, 20000);
    ASSERT_EQ(shownAtTheEnd.size(), 20);
    EXPECT_EQ(shownAtTheEnd.front(), "00:19");
    EXPECT_EQ(shownAtTheEnd.back(), "00:0");
    settle();
    EXPECT_EQ(result(), "passed");
    EXPECT_EQ(controller.count(sim::kStopVoltageCheck), 1);
}

TEST_F(SystemCheck, ABatteryTestWithoutAReadingHasFailed)
{
    controller.inject(
        {.kind = sim::Fault::Short, .command = sim::kReadLiveVoltage, .times = sim::kAlways});
    press("PB_START_POWER");
    timeOut();
    EXPECT_EQ(result(), "failed");
}

TEST_F(SystemCheck, TheCountdownAndTheEmergencyStopSurviveAnythingElse)
{
    press("PB_START_POWER");
    QTimer* countdown = runningTimers(1000).at(0);
    countdown->setInterval(std::chrono::hours(1));
    for (int tick = 0; tick < 20 && text("PB_START_POWER") != "00:9"; ++tick)
        fire(countdown);

    // WRITE ALL's servo type is answered by the frame type that ends the IMU check.
    press("DPB_WRITEALL");
    EXPECT_EQ(controller.count(sim::kWriteServoType), 1);
    QEvent languageChange(QEvent::LanguageChange);
    QApplication::sendEvent(window(), &languageChange);
    EXPECT_EQ(text("PB_START_POWER"), "00:9");
    EXPECT_EQ(text("PB_StartCheck"), "START");

    press("PB_STOP_POWER");
    EXPECT_EQ(controller.count(sim::kStopVoltageCheck), 1);
    EXPECT_EQ(result(), "");
    EXPECT_EQ(text("PB_START_POWER"), kAskForAuto);
    EXPECT_THAT(runningTimers(20000), IsEmpty());
    EXPECT_FALSE(countdown->isActive());
}

TEST_F(SystemCheck, ABatteryTestStartedBeforeTheFirstStatusKeepsItsEmergencyStop)
{
    // With no event loop in between, no status from the controller can come first.
    auto* check = qobject_cast<CContentSystemCheck*>(shownPage());
    kiv_app::RealtimeModel offline;
    check->OnStatus(&offline);
    check->OnShown();
    find<QAbstractButton>("PB_START_POWER")->click();
    settle();
    EXPECT_EQ(enabledButtons(), "PB_STOP_POWER");
}

TEST_F(SystemCheck, AStopBeforeTheStartIsAcceptedLeavesNoTestRunning)
{
    controller.hold(sim::kStartVoltageCheck);
    click("PB_START_POWER");
    click("PB_STOP_POWER");
    controller.release();
    settle();
    EXPECT_EQ(controller.commands().back(), sim::kStopVoltageCheck);
    EXPECT_THAT(runningTimers(20000), IsEmpty());
}

TEST_F(SystemCheck, TheBatteryTestFailsWhenTheControllerLeavesItsMode)
{
    const std::function<void()> mishaps[]{
        [this] { setMode(sim::FlightMode::Manual); },
        [this] { controller.changeStatus([](sim::Status& status) { status.failSafe = true; }); },
        [this] { controller.unplug(); },
    };
    for (const auto& mishap : mishaps) {
        controller.changeStatus([](sim::Status& status) { status = {}; });
        waitForRequests(sim::kPing, 2);
        press("PB_START_POWER");
        readVoltage(5000);
        EXPECT_EQ(result(), "");
        mishap();
        ASSERT_TRUE(waitUntil([this] { return enabledButtons().isEmpty(); }));
        EXPECT_EQ(result(), "failed");
        EXPECT_THAT(runningTimers(20000), IsEmpty());
    }
}

TEST_F(SystemCheck, ABatteryTestLeftBehindDisturbsNoOtherPageAndShowsNoPass)
{
    press("PB_START_POWER");
    readVoltage(5000);
    openPage("Center Pos.");
    timeOut();
    EXPECT_EQ(controller.count(sim::kStopVoltageCheck), 1);
    waitForRequests(sim::kReadSticks, 3);

    openPage("Check");
    EXPECT_EQ(result(), "");
    press("PB_START_POWER");
    openPage("Mounting");
    openPage("Check");
    EXPECT_EQ(controller.count(sim::kStopVoltageCheck), 2);
    EXPECT_THAT(runningTimers(20000), IsEmpty());
}

} // namespace
