#include "tests/support/window/window_rig.h"
#include "ui/framework/animation_form.h"

#include <QComboBox>
#include <QTest>

#include <gmock/gmock.h>

#include <limits>

namespace {

using sim::Block;
using sim::pack;
using testing::ElementsAre;
using testing::IsEmpty;

class AutoPilotPage : public WindowTest {
protected:
    void open()
    {
        start();
        openPage("AutoPilot");
        controller.clearRequests();
    }

    std::vector<int> sentBesidesPolls()
    {
        settle();
        return controller.commands({sim::kPing, sim::kReadHfKnob});
    }

    // Returns once the page has shown the block, which it proves by the vertical gain.
    void reportLive(std::uint16_t knobWord, int pitch, int roll, int vertical)
    {
        controller.setBlock(Block::HfKnob, pack(knobWord, pitch, roll, vertical));
        ASSERT_TRUE(waitUntil([&] { return value("Vertical_Gain") == vertical; }));
    }

    void read()
    {
        click("DPB_READ");
        settle();
    }
};

TEST_F(AutoPilotPage, ShowsTheControllersValuesUnmarked)
{
    open();
    const std::pair<const char*, double> fields[]{
        {"Pitch_Gain", 150},    {"Roll_Gain", 140},  {"Vertical_Gain", 120}, {"Speed_Pitch", 12.5},
        {"Speed_Roll", 8.5},    {"SB_PitchQ", 130},  {"SB_RollQ", 85},       {"SB_PitchV", 120.5},
        {"SB_RollV", 125.5},    {"SB_PitchI", 110},  {"SB_RollI", 115},      {"SB_VerticalI", 90},
        {"SB_VerticalV", 80.5}, {"DSB_ParamA", 6.5}, {"DSB_ParamB", 5.5},    {"DSB_ParamC", 4.5}};
    for (const auto& [name, expected] : fields) {
        EXPECT_EQ(value(name), expected) << name;
        EXPECT_FALSE(marked(name)) << name;
    }
    EXPECT_EQ(find<QComboBox>("CB_HighFreqV")->currentText(), "X2");
    EXPECT_FALSE(find("DSB_ParamA")->isVisible());
    EXPECT_THAT(sentBesidesPolls(), IsEmpty());
    expectTidy("autopilot");
}

TEST_F(AutoPilotPage, MarksAnEditUntilReturnWritesIt)
{
    open();
    type("SB_RollV", "99.5");
    type("SB_PitchQ", "150");
    EXPECT_TRUE(marked("SB_RollV") && marked("SB_PitchQ"));
    EXPECT_THAT(sentBesidesPolls(), IsEmpty());
    expectTidy("autopilot-edited");

    enter("Speed_Pitch", "7");
    EXPECT_THAT(sentBesidesPolls(), ElementsAre(sim::kWriteAutopilot));
    sim::Bytes expected = sim::initialBlock(Block::Autopilot);
    sim::put(expected, 36, pack(99.5F));
    sim::put(expected, 64, pack(7.0F));
    sim::put(expected, 80, pack(150.0F));
    EXPECT_EQ(controller.lastData(sim::kWriteAutopilot), expected);
    EXPECT_FALSE(marked("SB_RollV") || marked("SB_PitchQ") || marked("Speed_Pitch"));
}

TEST_F(AutoPilotPage, MarksWhatItCannotShowAsItIs)
{
    open();
    const struct {
        const char* box;
        std::size_t offset;
        float stored;
        double shown;
        bool marked;
    } cases[]{
        {"SB_PitchQ", 80, 119.9F, 119, false},
        {"SB_RollQ", 84, std::numeric_limits<float>::quiet_NaN(), 50, true},
        {"SB_PitchV", 24, 100.04F, 100, false},
        {"SB_PitchI", 20, 100.2F, 100, true},
        {"Speed_Roll", 68, 16, 15, true},
    };
    for (const auto& row : cases)
        controller.patchBlock(Block::Autopilot, row.offset, pack(row.stored));
    read();
    for (const auto& row : cases) {
        EXPECT_EQ(value(row.box), row.shown) << row.box;
        EXPECT_EQ(marked(row.box), row.marked) << row.box;
    }
}

TEST_F(AutoPilotPage, FollowsLiveGainsExceptTheOneBeingTyped)
{
    open();
    type("Pitch_Gain", "120");
    reportLive(0x8000, 200, 210, 220);
    EXPECT_EQ(value("Pitch_Gain"), 120);
    EXPECT_EQ(value("Roll_Gain"), 210);
    EXPECT_TRUE(marked("Pitch_Gain"));
    EXPECT_THAT(sentBesidesPolls(), IsEmpty());

    QTest::keyClick(find("Pitch_Gain"), Qt::Key_Return);
    EXPECT_THAT(sentBesidesPolls(), ElementsAre(sim::kWriteHfKnob));
    EXPECT_EQ(controller.lastData(sim::kWriteHfKnob), pack(std::uint16_t{0}, 120, 210, 220));
    reportLive(0x8000, 300, 210, 230);
    EXPECT_EQ(value("Pitch_Gain"), 300);

    // The controller locks the gains and knobs by clearing the top bit.
    reportLive(0x0009, 300, 210, 240);
    EXPECT_FALSE(find("Roll_Gain")->isEnabled() || find("CB_HighFreqFB")->isEnabled());
    EXPECT_EQ(find<QComboBox>("CB_HighFreqLR")->currentText(), "X2");
}

TEST_F(AutoPilotPage, ReadingEverythingDropsAGainThatWasOnlyTyped)
{
    open();
    type("Pitch_Gain", "120");
    chooseMenuItem("Reset to factory default");
    settle();
    EXPECT_EQ(value("Pitch_Gain"), 100);
}

TEST_F(AutoPilotPage, WritesAKnobChannelOnlyWhenItIsNew)
{
    open();
    emit find<QComboBox>("CB_HighFreqV")->activated(2);
    EXPECT_THAT(sentBesidesPolls(), IsEmpty());
    QTest::keyClick(find("CB_HighFreqLR"), Qt::Key_Down);
    EXPECT_THAT(sentBesidesPolls(), ElementsAre(sim::kWriteHfKnob));
    EXPECT_EQ(controller.lastData(sim::kWriteHfKnob), pack(std::uint16_t{0x24}, 150, 140, 120));
}

TEST_F(AutoPilotPage, ShowsDefaultsAndLeavesTheirWritingToThePilot)
{
    open();
    click("pB_DEFAULT");
    EXPECT_THAT(sentBesidesPolls(), ElementsAre(sim::kReadAutopilot, sim::kReadNotch));
    EXPECT_EQ(std::ranges::count_if(controller.requests(), &sim::Request::wantsDefaults), 3);
    EXPECT_EQ(value("SB_PitchQ"), 100);
    // The mark shows that a poll has brought the controller's own gain since.
    ASSERT_TRUE(waitUntil([this] { return marked("Pitch_Gain"); }));
    EXPECT_EQ(value("Pitch_Gain"), 100);

    controller.clearRequests();
    click("DPB_WRITE");
    EXPECT_THAT(sentBesidesPolls(),
                ElementsAre(sim::kWriteAutopilot, sim::kWriteNotch, sim::kWriteHfKnob));
    EXPECT_EQ(controller.block(Block::Notch), (sim::Bytes{50, 50, 50}));
    // The mode switch keeps the pilot's assignment.
    sim::Bytes expected = sim::factoryBlock(Block::Autopilot);
    expected[92] = 0x09;
    EXPECT_EQ(controller.block(Block::Autopilot), expected);
    EXPECT_EQ(sim::slice(controller.block(Block::HfKnob), 2, 12), pack(100, 100, 100));
    reportLive(0x8000, 200, 210, 220);
}

TEST_F(AutoPilotPage, ADoubleClickOnDefaultStillKeepsTheDefaultGains)
{
    open();
    controller.hold(sim::kReadAutopilot);
    click("pB_DEFAULT");
    click("pB_DEFAULT");
    controller.release();
    settle();
    ASSERT_TRUE(waitUntil([this] { return marked("Pitch_Gain"); }));
    EXPECT_EQ(value("Pitch_Gain"), 100);
}

TEST_F(AutoPilotPage, LeavesTheFiltersOutWhenTheyAreSwitchedOff)
{
    cfg.hasNotch = 0;
    open();
    read();
    click("DPB_WRITE");
    EXPECT_THAT(sentBesidesPolls(),
                ElementsAre(sim::kReadAutopilot, sim::kWriteAutopilot, sim::kWriteHfKnob));
}

TEST_F(AutoPilotPage, AllowsValuesBelowTheSafeMinimumOnlyOffline)
{
    open();
    const auto minimums = [this] {
        std::vector<double> all;
        for (const char* box : {"Roll_Gain", "Vertical_Gain", "SB_RollQ", "Speed_Roll", "SB_RollV"})
            all.push_back(find(box)->property("minimum").toDouble());
        return all;
    };
    EXPECT_THAT(minimums(), ElementsAre(40, 50, 50, 1, 20));
    controller.unplug();
    EXPECT_TRUE(waitUntil([&] { return minimums() == std::vector<double>(5); }));
    EXPECT_EQ(value("SB_RollQ"), 85);
}

TEST_F(AutoPilotPage, WriteAllCarriesAModeAssignmentMadeSinceThePageWasLastSeen)
{
    start();
    controller.send({sim::kSetSwitchModes + 1, {0x06}});
    // Replies arrive in order, so the page has seen that one when this read is over.
    read();
    click("DPB_WRITEALL");
    settle();
    EXPECT_EQ(sim::valueAt<int>(controller.lastData(sim::kWriteAutopilot), 92), 0x06);
}

TEST_F(AutoPilotPage, ReducedFormSendsZeroForWhatItLacks)
{
    cfg.controllerModel = 2;
    open();
    EXPECT_EQ(shownPageName(), "AutoPilotPagePLX");
    expectTidy("autopilot-plx");
    click("DPB_WRITE");
    settle();
    sim::Bytes expected = sim::initialBlock(Block::Autopilot);
    for (const std::size_t offset : {24, 36, 64, 68})
        sim::put(expected, offset, pack(0.0F));
    EXPECT_EQ(controller.lastData(sim::kWriteAutopilot), expected);
    EXPECT_EQ(controller.lastData(sim::kWriteHfKnob), pack(std::uint16_t{0}, 150, 140, 120));

    EXPECT_TRUE(find("SB_PitchI")->isVisible());
    controller.changeStatus([](sim::Status& status) { status.gpsVariant = true; });
    read();
    EXPECT_FALSE(find("SB_PitchI")->isVisible() || find("SB_RollI")->isVisible());
    expectTidy("autopilot-plx-without-gps");
}

} // namespace
