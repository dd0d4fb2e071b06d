#include "tests/support/window/window_rig.h"

#include <QLabel>

#include <gmock/gmock.h>

namespace {

using Mounting = WindowTest;
using testing::ElementsAre;

TEST_F(Mounting, ShowsTheControllersBlockInCentimetres)
{
    start();
    const std::pair<const char*, double> shown[]{{"DSB_IMUx", 12}, {"DSB_IMUy", -3},
                                                 {"DSB_IMUz", 5},  {"DSB_GPSx", -45},
                                                 {"DSB_GPSy", 2},  {"DSB_GPSz", -8}};
    for (const auto& [box, centimetres] : shown)
        EXPECT_EQ(value(box), centimetres) << box;
    EXPECT_TRUE(checked("RB_RIGHT"));
    EXPECT_FALSE(marked("label") || marked("RB_RIGHT"));
    expectTidy("mounting");
}

TEST_F(Mounting, AnEditIsMarkedUntilTheControllerHasIt)
{
    start();
    type("DSB_IMUy", "25");
    EXPECT_TRUE(marked("label_2"));
    EXPECT_FALSE(marked("label"));

    controller.hold(sim::kWriteMount);
    click("RB_LEFT");
    EXPECT_TRUE(marked("RB_LEFT"));
    ASSERT_TRUE(controller.waitFor(sim::kWriteMount));
    controller.release();
    settle();
    EXPECT_FALSE(marked("label_2") || marked("RB_LEFT"));
    EXPECT_THAT(controller.commands(), ElementsAre(sim::kWriteMount));
}

TEST_F(Mounting, ReturnWritesTheWholeBlock)
{
    start();
    enter("DSB_GPSx", "-50");
    settle();
    EXPECT_EQ(controller.lastData(sim::kWriteMount),
              (sim::Bytes{0x8F, 0xC2, 0xF5, 0x3D, 0x8F, 0xC2, 0xF5, 0xBC, 0xCD, 0xCC,
                          0x4C, 0x3D, 0x00, 0x00, 0x00, 0xBF, 0x0A, 0xD7, 0xA3, 0x3C,
                          0x0A, 0xD7, 0xA3, 0xBD, 0x01, 0x00, 0x00, 0x00}));

    const std::pair<const char*, int> codes[]{
        {"RB_FRONT", 0}, {"RB_RIGHT", 1}, {"RB_BACK", 2}, {"RB_LEFT", 3}};
    for (const auto& [button, code] : codes) {
        click(button);
        settle();
        EXPECT_EQ(controller.lastData(sim::kWriteMount).at(24), code) << button;
    }
}

TEST_F(Mounting, DefaultsAreShownAndWrittenOnlyOnRequest)
{
    start();
    click("PB_DEFAULT");
    settle();
    EXPECT_EQ(controller.requests(sim::kReadMount).at(0).flags, 0xC000);
    EXPECT_EQ(value("DSB_GPSx"), 0);
    EXPECT_EQ(controller.count(sim::kWriteMount), 0);

    click("DPB_READ");
    settle();
    EXPECT_EQ(value("DSB_GPSx"), -45);

    click("PB_DEFAULT");
    settle();
    click("DPB_WRITE");
    settle();
    EXPECT_EQ(controller.block(sim::Block::Mount), sim::Bytes(28, 0));
}

TEST_F(Mounting, WithoutGpsItsOffsetsAreHiddenButKept)
{
    cfg.hasGps = 0;
    start();
    EXPECT_FALSE(find("groupBox_6")->isVisible());
    click("DPB_WRITE");
    settle();
    EXPECT_EQ(controller.lastData(sim::kWriteMount), sim::initialBlock(sim::Block::Mount));
    expectTidy("mounting_without_gps");
}

TEST_F(Mounting, Model3FollowsWhatTheControllerSaysOfItsGps)
{
    cfg.controllerModel = 3;
    start();
    EXPECT_TRUE(find("groupBox_6")->isVisible());
    controller.changeStatus([](sim::Status& status) { status.gpsVariant = true; });
    EXPECT_TRUE(waitUntil([&] { return !find("groupBox_6")->isVisible(); }));
    expectTidy("mounting_model3");
}

TEST_F(Mounting, TheWizardStepWritesOnNextEvenWhenNothingChanged)
{
    start();
    openWizardStep("Step1Page");
    expectTidy("step1");
    openWizardStep("Step2Page");
    expectTidy("step2");
    controller.clearRequests();
    click("PB_NEXT");
    settle();
    EXPECT_EQ(controller.count(sim::kWriteMount), 1);
    EXPECT_EQ(controller.lastData(sim::kWriteMount), sim::initialBlock(sim::Block::Mount));
}

} // namespace
