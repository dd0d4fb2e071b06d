#include "tests/support/window/window_rig.h"

#include <QSlider>
#include <QTest>

#include <gmock/gmock.h>

namespace {

using sim::Bytes;
using testing::ElementsAre;

const Bytes kInitialBlock{0x40, 0x50, 0x37, 0xC4, 0x2D, 0x1E, 0x00, 0x04, 0xFA,
                          0x08, 0xFE, 0x00, 0x00, 0x00, 0x3F, 0xD7, 0xB3, 0x5D,
                          0x3F, 0xF4, 0x01, 0x00, 0x00, 0x62, 0x03, 0x00, 0x00};

class Swashplate : public WindowTest {
protected:
    void open()
    {
        start();
        openPage("SwashPlate");
    }

    int writes()
    {
        settle();
        return controller.count(sim::kWriteSwash);
    }

    Bytes written(std::size_t offset, std::size_t count)
    {
        settle();
        return sim::slice(controller.lastData(sim::kWriteSwash), offset, count);
    }

    // The frame's title is named "label" too.
    bool markedInContent(const char* name) const
    {
        return child(find("widget"), name)->palette().windowText().color() == Qt::red;
    }

    std::vector<double> values(const QStringList& names) const
    {
        std::vector<double> all;
        for (const QString& name : names)
            all.push_back(value(name));
        return all;
    }
};

TEST_F(Swashplate, ShowsTheControllersBlockAndWritesItBackUnchanged)
{
    open();
    EXPECT_TRUE(checked("RB_HR3"));
    EXPECT_THAT(values({"SB_Rotation", "sB_AileMix", "sB_ElevMix", "sB_Pitch"}),
                ElementsAre(30, 55, 60, 45));
    EXPECT_THAT(values({"spinBox", "spinBox_2", "spinBox_3", "spinBox_4"}),
                ElementsAre(4, -6, 8, -2));
    for (const char* name : {"RB_HR3", "GB_ROTATION", "label", "label_27", "TrimFront"})
        EXPECT_FALSE(markedInContent(name)) << name;
    EXPECT_EQ(writes(), 0);

    for (const char* button : {"DPB_WRITE", "DPB_WRITEALL"}) {
        controller.clearRequests();
        click(button);
        EXPECT_EQ(written(0, 27), kInitialBlock) << button;
    }
}

TEST_F(Swashplate, EveryButtonWritesItsByteAndIsMarkedUntilTheControllerHasIt)
{
    open();
    const struct {
        const char* button;
        const char* mark;
        std::size_t offset;
        std::uint8_t byte;
    } cases[]{
        {"RB_H1", "RB_H1", 0, 1},
        {"RB_H3", "RB_H3", 0, 4},
        {"RB_H140", "RB_H140", 0, 8},
        {"RB_HE3", "RB_HE3", 0, 16},
        {"RB_H4", "RB_H4", 0, 32},
        {"RB_HR3", "RB_HR3", 0, 64},
        {"pB_AUXFlags", "label", 1, 0xD0},
        {"pB_PitchFlags", "label", 1, 0x90},
        {"pB_ElevFlags", "label", 1, 0xB0},
        {"pB_AileFlags", "label", 1, 0xA0},
        {"DPB_AileSign", "label_26", 2, 0xC9},
        {"DPB_ElevSign", "label_27", 3, 0x3C},
        {"DPB_PitchSign", "label_30", 4, 0xD3},
    };
    for (const auto& [button, mark, offset, byte] : cases) {
        SCOPED_TRACE(button);
        controller.clearRequests();
        click(button);
        EXPECT_TRUE(markedInContent(mark));
        EXPECT_EQ(written(offset, 1), Bytes{byte});
        EXPECT_EQ(writes(), 1);
        EXPECT_FALSE(markedInContent(mark));
    }
}

TEST_F(Swashplate, TypedNumbersAreWrittenOnReturnAndNotDigitByDigit)
{
    open();
    type("sB_Pitch", "70");
    type("SB_Rotation", "-120");
    EXPECT_TRUE(marked("label_30"));
    EXPECT_EQ(writes(), 0);

    QTest::keyClick(find("SB_Rotation"), Qt::Key_Return);
    EXPECT_EQ(written(4, 3), (Bytes{70, 0x88, 0xFF}));
    EXPECT_EQ(value("Slider_Rotation"), -120);
    enter("sB_Pitch", "100");
    EXPECT_EQ(written(4, 1), Bytes{100});
}

TEST_F(Swashplate, WriteTakesARotationThatIsStillBeingTyped)
{
    open();
    click("SB_Rotation");
    type("SB_Rotation", "30");
    click("DPB_WRITE");
    EXPECT_EQ(written(5, 2), (Bytes{30, 0}));
}

TEST_F(Swashplate, ASliderWritesOncePerDragAndOncePerKey)
{
    open();
    drag("TrimLeft", {20, 40, 4});
    EXPECT_EQ(writes(), 0);

    drag("TrimLeft", {20, 40});
    drag("TrimFront", {-50, -100});
    drag("TrimRight", {0, 100});
    drag("TrimBack", {-3, -7});
    drag("Slider_Rotation", {100, 300});
    EXPECT_EQ(writes(), 5);
    EXPECT_EQ(written(5, 6), (Bytes{0x2C, 0x01, 40, 0x9C, 100, 0xF9}));

    QTest::keyClick(find("TrimLeft"), Qt::Key_Up);
    QTest::keyClick(find("TrimBack"), Qt::Key_Up);
    EXPECT_EQ(writes(), 7);
    EXPECT_EQ(written(7, 4), (Bytes{39, 0x9C, 100, 0xFA}));
}

TEST_F(Swashplate, AReplyLeavesTheHeldSliderWhereItIs)
{
    open();
    click("RB_H1");
    auto* trim = find<QSlider>("TrimRight");
    trim->setSliderDown(true);
    trim->setSliderPosition(70);
    EXPECT_EQ(writes(), 1);
    EXPECT_EQ(value("spinBox_3"), 70);
    EXPECT_TRUE(marked("spinBox_3"));

    trim->setSliderDown(false);
    EXPECT_EQ(written(9, 1), Bytes{70});
}

TEST_F(Swashplate, DefaultsAndReadsMoveTheSlidersButWriteNothing)
{
    open();
    click("pB_DEFAULT");
    EXPECT_EQ(writes(), 0);
    EXPECT_EQ(controller.requests(sim::kReadSwash).at(0).flags, 0xC000);
    EXPECT_THAT(values({"SB_Rotation", "spinBox_2", "sB_Pitch"}), ElementsAre(0, 0, 50));

    click("DPB_READ");
    EXPECT_EQ(writes(), 0);
    EXPECT_THAT(values({"SB_Rotation", "spinBox_2", "sB_Pitch"}), ElementsAre(30, -6, 45));

    click("pB_DEFAULT");
    settle();
    click("RB_H3");
    EXPECT_EQ(written(0, 11), (Bytes{4, 0, 50, 50, 50, 0, 0, 0, 0, 0, 0}));
}

TEST_F(Swashplate, AnUnknownTypeChecksNothingAndGoesBackAsNoType)
{
    controller.setBlock(sim::Block::Swash, {2});
    open();
    click("DPB_WRITE");
    EXPECT_EQ(written(0, 1), Bytes{0xFF});
}

TEST_F(Swashplate, ShowsLiveOutputsAndLeavesCyclicTravelToTheStabiliser)
{
    open();
    ASSERT_TRUE(waitUntil([&] { return value("Place1") != 0; }));
    EXPECT_THAT(values({"Place1", "Place2", "Place5", "Place4"}), ElementsAre(10, -20, -40, 30));
    EXPECT_FALSE(find("sB_AileMix")->isVisible() || find("sB_ElevMix")->isVisible());
    expectTidy("swashplate");

    controller.patchBlock(sim::Block::FblKnob, 2, {0});
    openWizardStep("Step4Page");
    ASSERT_TRUE(waitUntil([&] { return find("sB_AileMix")->isVisible(); }));
    enter("sB_AileMix", "80");
    enter("sB_ElevMix", "1");
    EXPECT_EQ(written(2, 2), (Bytes{80, 0xFF}));
    expectTidy("step4");
}

TEST_F(Swashplate, TheWizardStepShowsDefaultsAndWritesOnNext)
{
    start();
    openWizardStep("Step4Page");
    click("PB_NEXT");
    EXPECT_EQ(writes(), 1);
    EXPECT_EQ(written(0, 27), kInitialBlock);

    waitForPage("Step6Page");
    click("PB_BACK");
    waitForPage("Step4Page");
    click("PB_RESET");
    EXPECT_EQ(writes(), 1);
    EXPECT_TRUE(checked("RB_H1"));
}

TEST_F(Swashplate, Model3HasWordsOnItsDirectionButtons)
{
    cfg.controllerModel = 3;
    controller.patchBlock(sim::Block::FblKnob, 2, {0});
    open();
    EXPECT_EQ(text("pB_PitchFlags"), "NORM");
    EXPECT_EQ(text("DPB_PitchSign"), "REV");
    expectTidy("swashplate_model3");

    click("DPB_PitchSign");
    EXPECT_EQ(written(0, 5), (Bytes{0x40, 0x50, 0x37, 0xC4, 0xD3}));
    EXPECT_EQ(text("DPB_PitchSign"), "NORM");
}

} // namespace
