#include "tests/support/window/window_rig.h"

#include <QTest>

#include <gmock/gmock.h>

namespace {

using StartUp = WindowTest;
using testing::ElementsAre;

TEST_F(StartUp, AControllerOpensTheWindowReadsEverythingAndEndsTheSplash)
{
    controller.plug();
    launch();
    EXPECT_TRUE(splash()->isVisible());
    EXPECT_FALSE(window()->isVisible());

    ASSERT_TRUE(waitUntil([&] { return completed(MISSION_READ_ALL) == 1; }));
    EXPECT_TRUE(window()->isVisible());
    EXPECT_THAT(controller.commands(), ElementsAre(604, 598, 525, 521, 559, 630, 640, 547, 540, 567,
                                                   553, 624, 643, 610, 588));
    EXPECT_TRUE(waitUntil([&] { return !splash()->isVisible(); }));
    EXPECT_FALSE(find("PB_INTERNAL")->isVisible() || find("DTB_QUIB")->isVisible());
}

TEST_F(StartUp, ReadAllFollowsTheSwitchesAndSkipsWhatThePlugInLacks)
{
    cfg.hasGovernor = cfg.hasNotch = cfg.hasGimbal = 0;
    cfg.hasVoltage = cfg.v4Option1 = cfg.flybarlessLimit = 1;
    controller.plug();
    launch();
    ASSERT_TRUE(waitUntil([&] { return completed(MISSION_READ_ALL) == 1; }));
    EXPECT_THAT(controller.commands(),
                ElementsAre(604, 598, 525, 521, 559, 640, 547, 540, 567, 553, 643, 588, 582));
}

TEST_F(StartUp, WithoutAControllerOnlySkipEndsTheSplash)
{
    launch();
    QWidget* skip = child(splash(), "pushButton_SKIP");
    EXPECT_FALSE(skip->isVisible());
    click(splash());
    ASSERT_TRUE(waitUntil([&] { return skip->isVisible(); }));
    screenshot(splash(), "splash");

    click(skip);
    EXPECT_FALSE(splash()->isVisible());
    waitForPage("SensorMountingPage");
    expectTidy("never_connected");

    controller.plug();
    ASSERT_TRUE(waitUntil([&] { return completed(MISSION_READ_ALL) == 1; }));
    EXPECT_EQ(value("DSB_IMUx"), 12);
}

TEST_F(StartUp, TheWindowComesWhenTheSplashGoesFirst)
{
    launch();
    splash()->close();
    EXPECT_TRUE(window()->isVisible());
}

TEST_F(StartUp, TheEarlierProductIsAskedWithABreakWhenThePingFails)
{
    cfg.productId = 1001;
    controller.inject({.kind = sim::Fault::Silence, .command = sim::kPing, .times = sim::kAlways});
    start();
    EXPECT_EQ(broken(MISSION_BOOTPING), 1);
    EXPECT_EQ(completed(MISSION_BREAK), 1);
}

TEST_F(StartUp, ClosingInMidTransactionFreesThePort)
{
    start();
    controller.hold(sim::kReadSwash);
    chooseMenuItem("Reset to factory default");
    ASSERT_TRUE(waitUntil([&] { return controller.count(sim::kReadSwash) > 0; }));
    EXPECT_FALSE(find("GV_PAGE")->isEnabled() || find("DPB_WRITE")->isEnabled());

    window()->close();
    EXPECT_TRUE(waitUntil([&] { return !controller.portOpen(); }));
    EXPECT_EQ(controller.count(sim::kReadEngine), 0);
}

TEST_F(StartUp, OnlyTheTitleBarDragsTheWindow)
{
    start();
    const auto dragFrom = [this](QPoint from) {
        const QPoint before = window()->pos();
        QTest::mousePress(window(), Qt::LeftButton, {}, from);
        QTest::mouseMove(window(), from + QPoint(7, 5));
        QTest::mouseRelease(window(), Qt::LeftButton, {}, from);
        return window()->pos() - before;
    };
    EXPECT_EQ(dragFrom({450, 15}), QPoint(7, 5));
    EXPECT_EQ(dragFrom({600, 45}), QPoint(0, 0));
}

} // namespace
