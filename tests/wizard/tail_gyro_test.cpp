#include "tests/support/window/window_rig.h"
#include "ui/framework/animation_form.h"

#include <QTest>

#include <gmock/gmock.h>

namespace {

using sim::Bytes;
using testing::ElementsAre;

class TailGyro : public WindowTest {
protected:
    void open()
    {
        start();
        openPage("Tail Gyro");
    }

    // Since the last call.
    std::vector<int> sent()
    {
        settle();
        const auto commands = controller.commands(
            {sim::kPing, sim::kReadEngineLive, sim::kReadChannels, sim::kReadServoPlaces});
        controller.clearRequests();
        return commands;
    }

    Bytes directionAndLimits() const
    {
        return sim::slice(controller.block(sim::Block::TailGyro), 0, 4);
    }
};

TEST_F(TailGyro, ShowsTheControllersValuesAndKeepsThemThroughALanguageSwitch)
{
    open();
    shownPage()->retranslate();
    EXPECT_TRUE(checked("RB_Reverse"));
    EXPECT_TRUE(checked("RB_ServoType_4"));
    EXPECT_EQ(value("spinBox"), 95);
    EXPECT_EQ(value("spinBox_2"), 110);
    EXPECT_EQ(text("label_HeadHoldingGain"), "45%");
    EXPECT_FALSE(find("groupBox_2")->isVisible());
    EXPECT_FALSE(marked("RB_Reverse") || marked("Limit1") || marked("Limit2"));
    expectTidy("tail_gyro");
}

TEST_F(TailGyro, ValuesThatThePageCannotShowAreMarked)
{
    controller.setBlock(sim::Block::TailGyro, {2, 0, 200, 140});
    open();
    EXPECT_TRUE(checked("RB_Reverse") && marked("RB_Reverse"));
    EXPECT_EQ(value("spinBox"), 140);
    EXPECT_TRUE(marked("Limit1"));
    EXPECT_FALSE(marked("Limit2"));
}

TEST_F(TailGyro, DirectionAndLimitsAreWrittenOncePerChange)
{
    open();
    drag("Limit1", {20, 95});
    EXPECT_THAT(sent(), ElementsAre());

    click("RB_Normal");
    EXPECT_THAT(sent(), ElementsAre(sim::kWriteTailGyro));
    drag("Limit1", {100, 140});
    EXPECT_TRUE(marked("spinBox"));
    EXPECT_THAT(sent(), ElementsAre(sim::kWriteTailGyro));
    EXPECT_FALSE(marked("spinBox"));
    QTest::keyClick(find("Limit2"), Qt::Key_Down);
    EXPECT_THAT(sent(), ElementsAre(sim::kWriteTailGyro));
    EXPECT_EQ(directionAndLimits(), (Bytes{0, 0, 140, 109}));
}

TEST_F(TailGyro, EachServoTypeIsWrittenAlone)
{
    open();
    const QStringList captions{"Analog (50Hz)",          "Digital,760us (333Hz)",
                               "Digital,1520us (165Hz)", "Digital,1520us (270Hz)",
                               "Digital,1520us (333Hz)", "Digital,760us (560Hz)",
                               "Digital,1520us (125Hz)"};
    for (std::uint8_t code = 0; code < captions.size(); ++code) {
        const QString button = QString("RB_ServoType_%1").arg(code);
        EXPECT_EQ(text(button), captions[code]);
        click(button);
        EXPECT_THAT(sent(), ElementsAre(sim::kWriteServoType));
        EXPECT_EQ(controller.block(sim::Block::ServoType), (Bytes{code, 0}));
    }
}

TEST_F(TailGyro, DefaultsAreShownAndWrittenOnlyOnRequest)
{
    open();
    click("pB_DEFAULT");
    EXPECT_THAT(sent(), ElementsAre(sim::kReadTailGyro, sim::kReadServoType));
    EXPECT_TRUE(checked("RB_Normal") && checked("RB_ServoType_0"));
    EXPECT_EQ(value("spinBox"), 100);

    click("DPB_READ");
    EXPECT_THAT(sent(), ElementsAre(sim::kReadTailGyro, sim::kReadServoType));
    EXPECT_TRUE(checked("RB_Reverse") && checked("RB_ServoType_4"));

    click("pB_DEFAULT");
    sent();
    click("DPB_WRITE");
    EXPECT_THAT(sent(), ElementsAre(sim::kWriteTailGyro, sim::kWriteServoType));
    EXPECT_EQ(directionAndLimits(), (Bytes{0, 0, 100, 100}));
    EXPECT_EQ(controller.block(sim::Block::ServoType), (Bytes{0, 0}));
}

TEST_F(TailGyro, TheFirstEditAfterDefaultWritesAllThatIsShown)
{
    open();
    click("pB_DEFAULT");
    sent();
    click("RB_ServoType_2");
    EXPECT_THAT(sent(), ElementsAre(sim::kWriteTailGyro, sim::kWriteServoType));
    EXPECT_EQ(directionAndLimits(), (Bytes{0, 0, 100, 100}));

    click("pB_DEFAULT");
    sent();
    drag("Limit1", {120});
    EXPECT_THAT(sent(), ElementsAre(sim::kWriteTailGyro, sim::kWriteServoType));
    EXPECT_EQ(controller.block(sim::Block::ServoType), (Bytes{0, 0}));
    drag("Limit1", {80});
    EXPECT_THAT(sent(), ElementsAre(sim::kWriteTailGyro));
}

TEST_F(TailGyro, TheWizardStepWritesBothBlocksOnNext)
{
    start();
    openWizardStep("Step6Page");
    expectTidy("step6");
    sent();
    click("PB_NEXT");
    EXPECT_THAT(sent(), ElementsAre(sim::kWriteTailGyro, sim::kWriteServoType));
    EXPECT_EQ(completed(MISSION_TAILGYRO), 1);
    EXPECT_EQ(directionAndLimits(), (Bytes{1, 0, 95, 110}));
    EXPECT_EQ(controller.block(sim::Block::ServoType), (Bytes{4, 0}));
}

// A wrong servo type can burn the servo out.
TEST_F(TailGyro, WriteAllKeepsWhatWasChosenInTheWizard)
{
    start();
    openWizardStep("Step6Page");
    click("RB_ServoType_2");
    click("RB_Normal");
    sent();
    click("DPB_WRITEALL");
    EXPECT_THAT(sent(), testing::IsSupersetOf({sim::kWriteTailGyro, sim::kWriteServoType}));
    EXPECT_EQ(controller.block(sim::Block::ServoType), (Bytes{2, 0}));
    EXPECT_EQ(directionAndLimits(), (Bytes{0, 0, 95, 110}));
}

} // namespace
