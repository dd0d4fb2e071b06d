#include "tests/support/window/window_rig.h"
#include "ui/framework/animation_form.h"

#include <QLabel>

#include <gmock/gmock.h>

namespace {

using sim::Block;
using sim::Bytes;
using sim::pack;
using testing::ElementsAre;
using u8 = std::uint8_t;
using u16 = std::uint16_t;

class Engine : public WindowTest {
protected:
    void open()
    {
        start();
        openPage("Engine");
    }

    // Since the last call.
    std::vector<int> sent()
    {
        settle();
        engineWritten = controller.lastData(sim::kWriteEngine);
        const auto commands =
            controller.commands({sim::kPing, sim::kReadEngineLive, sim::kReadChannels,
                                 sim::kReadServoPlaces, sim::kReadFblKnob});
        controller.clearRequests();
        return commands;
    }

    int gain() const { return sim::valueAt<int>(controller.block(Block::GovernorGain), 0); }

    bool showsPicture(const QString& path) const
    {
        const QPixmap picture(path);
        return !picture.isNull() && find<QLabel>("label7")->pixmap().toImage() == picture.toImage();
    }

    Bytes engineWritten;
};

TEST_F(Engine, ShowsTheControllersValuesAndFollowsTheSensor)
{
    open();
    ASSERT_TRUE(waitUntil([this] { return value("progressBar") == 3200; }));
    shownPage()->retranslate();
    EXPECT_TRUE(checked("RB_SpeedGovernor"));
    EXPECT_EQ(value("sB_RotorRPM"), 1800);
    EXPECT_EQ(value("dsb_Ratio"), 8.5);
    EXPECT_EQ(value("sB_EngineRPM"), 15300);
    EXPECT_EQ(value("spinBox"), 140);
    EXPECT_TRUE(showsPicture(":/png/Resources/Engine/true.png"));
    expectTidy("engine");

    controller.setBlock(Block::EngineLive, pack(u16{40}, u8{0x02}));
    ASSERT_TRUE(waitUntil([this] { return checked("RB_Direct"); }));
    EXPECT_TRUE(showsPicture(":/png/Resources/Engine/false.png"));
    for (const char* group : {"Engine_GB_SensorMounting", "groupBox_4", "groupBox"})
        EXPECT_FALSE(find(group)->isVisible()) << group;
    expectTidy("engine_direct");
    EXPECT_THAT(sent(), ElementsAre());
}

TEST_F(Engine, EachButtonSendsItsCommandWithTheWholeBlock)
{
    open();
    const std::pair<const char*, u8> buttons[]{
        {"pB_SETMAX", 0xB0}, {"pB_SETMIN", 0xA8}, {"pB_SETCUT", 0xB8}, {"pB_TEST1", 0xD0},
        {"pB_TEST2", 0xC8},  {"pB_TEST3", 0xD8},  {"RB_Direct", 0x00}, {"pB_TEST1", 0x50}};
    for (const auto& [button, flags] : buttons) {
        click(button);
        EXPECT_THAT(sent(), ElementsAre(sim::kWriteEngine, sim::kReadGovernor)) << button;
        EXPECT_EQ(engineWritten, pack(600000, flags, u16{1800}, 8.5F)) << button;
    }
}

TEST_F(Engine, TheButtonsRestWhileACommandIsUnderWay)
{
    open();
    controller.hold(sim::kWriteEngine);
    click("pB_TEST1");
    ASSERT_TRUE(waitUntil([this] { return !find("pB_SETCUT")->isEnabled(); }));
    controller.release();
    settle();
    EXPECT_TRUE(find("pB_SETCUT")->isEnabled());
}

TEST_F(Engine, SpeedsAreMarkedUntilReturnWritesThem)
{
    open();
    type("sB_RotorRPM", "1500");
    type("dsb_Ratio", "8.4");
    EXPECT_EQ(value("sB_EngineRPM"), 12599);
    EXPECT_TRUE(marked("label_2") && marked("label_4"));
    EXPECT_THAT(sent(), ElementsAre());

    enter("dsb_Ratio", "8.4");
    EXPECT_THAT(sent(), ElementsAre(sim::kWriteEngine, sim::kReadGovernor));
    EXPECT_EQ(engineWritten, pack(720000, u8{0x80}, u16{1500}, 8.4F));
    EXPECT_FALSE(marked("label_2") || marked("label_4"));
}

TEST_F(Engine, TheGainIsWrittenOncePerDragAndNeverByARead)
{
    open();
    drag("horizontalSlider", {200, 250});
    EXPECT_THAT(sent(), ElementsAre(sim::kWriteGovernorGain));
    EXPECT_EQ(gain(), 250);

    controller.setBlock(Block::GovernorGain, pack(75));
    click("DPB_READ");
    EXPECT_THAT(sent(), ElementsAre(sim::kReadGovernorGain, sim::kReadEngine));
    EXPECT_EQ(value("spinBox"), 75);
    click("DPB_WRITE");
    EXPECT_THAT(sent(),
                ElementsAre(sim::kWriteEngine, sim::kWriteGovernorGain, sim::kReadGovernor));
    EXPECT_EQ(gain(), 75);
}

TEST_F(Engine, TheGainIsUnsignedAndHeldToTheSlidersRange)
{
    open();
    const std::pair<Bytes, int> gains[]{
        {{0x00, 0x00, 0x00, 0x80}, 300}, {{0x31, 0x00, 0x00, 0x00}, 50},
        {{0xFF, 0xFF, 0xFF, 0xFF}, 300}, {{0x64, 0x00, 0x00, 0x00}, 100},
        {{0x2C, 0x01, 0x00, 0x00}, 300},
    };
    for (const auto& [block, shown] : gains) {
        controller.setBlock(Block::GovernorGain, block);
        click("DPB_READ");
        settle();
        EXPECT_EQ(value("spinBox"), shown) << testing::PrintToString(block);
    }
}

TEST_F(Engine, TheFirstEditAfterDefaultWritesAllThatIsShown)
{
    open();
    click("PB_DEFAULT");
    EXPECT_THAT(sent(), ElementsAre(sim::kReadGovernorGain, sim::kReadEngine));
    EXPECT_EQ(value("spinBox"), 100);
    EXPECT_EQ(gain(), 140);

    // The mode always follows the controller.
    ASSERT_TRUE(waitUntil([this] { return checked("RB_SpeedGovernor"); }));
    enter("sB_RotorRPM", "2000");
    EXPECT_THAT(sent(),
                ElementsAre(sim::kWriteEngine, sim::kWriteGovernorGain, sim::kReadGovernor));
    EXPECT_EQ(engineWritten, pack(540000, u8{0x80}, u16{2000}, 8.0F));
    EXPECT_EQ(gain(), 100);
    drag("horizontalSlider", {120});
    EXPECT_THAT(sent(), ElementsAre(sim::kWriteGovernorGain));
}

TEST_F(Engine, WithoutAGovernorOnlyTheEngineBlockTravels)
{
    cfg.hasGovernor = 0;
    open();
    drag("horizontalSlider", {200});
    EXPECT_THAT(sent(), ElementsAre());
    const std::pair<const char*, int> buttons[]{{"pB_SETMAX", sim::kWriteEngine},
                                                {"DPB_WRITE", sim::kWriteEngine},
                                                {"DPB_READ", sim::kReadEngine},
                                                {"PB_DEFAULT", sim::kReadEngine}};
    for (const auto& [button, command] : buttons) {
        click(button);
        EXPECT_THAT(sent(), ElementsAre(command)) << button;
    }
}

TEST_F(Engine, TheWizardStepWritesOnNextAndWriteAllKeepsItsValues)
{
    start();
    openWizardStep("Step7Page");
    expectTidy("step7");
    sent();
    type("sB_RotorRPM", "3000");
    click("PB_NEXT");
    const Bytes expected = pack(360000, u8{0x80}, u16{3000}, 8.5F);
    EXPECT_THAT(sent(), ElementsAre(sim::kWriteEngine));
    EXPECT_EQ(engineWritten, expected);
    click("DPB_WRITEALL");
    sent();
    EXPECT_EQ(engineWritten, expected);
}

TEST_F(Engine, WithoutAnEngineNeitherPageNorStepIsOfferedAndWriteAllKeepsTheBlock)
{
    cfg.hasEngine = 0;
    start();
    EXPECT_ANY_THROW(page("EnginePage"));
    EXPECT_ANY_THROW(page("Step7Page"));
    click("DPB_WRITEALL");
    sent();
    EXPECT_EQ(engineWritten, pack(600000, u8{0x80}, u16{1800}, 8.5F));
}

} // namespace
