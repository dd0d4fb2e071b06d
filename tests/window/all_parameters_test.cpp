#include "tests/support/window/window_rig.h"
#include "ui/window/kiv_main_window.h"

#include <QComboBox>

#include <gmock/gmock.h>

namespace {

using namespace sim;
using testing::ElementsAre;
using testing::IsEmpty;

class AllParameters : public WindowTest {
protected:
    std::vector<int> takeCommands()
    {
        settle();
        const std::vector<int> commands = controller.commands();
        controller.clearRequests();
        return commands;
    }

    std::vector<int> readAll()
    {
        qobject_cast<KivMainWindow*>(window())->OnRequestAll();
        return takeCommands();
    }

    std::vector<int> writeAll()
    {
        click("DPB_WRITEALL");
        return takeCommands();
    }

    // One line for each value, selection and check mark on every page and wizard step.
    std::vector<std::string> everythingShown() const
    {
        std::vector<std::string> lines;
        for (QGraphicsItem* item : find<QGraphicsView>("GV_PAGE")->scene()->items()) {
            if (auto* form = qobject_cast<CAnimationForm*>(item->toGraphicsObject()))
                describe(form->Widget(), lines);
        }
        std::ranges::sort(lines);
        return lines;
    }

    static void describe(const QWidget* form, std::vector<std::string>& lines)
    {
        for (const QWidget* widget : form->findChildren<QWidget*>()) {
            for (const char* property : {"value", "currentIndex", "checked"}) {
                if (const QVariant shown = widget->property(property); shown.isValid())
                    lines.push_back(
                        QString("%1.%2 = %3")
                            .arg(form->objectName(), widget->objectName(), shown.toString())
                            .toStdString());
            }
        }
    }
};

TEST_F(AllParameters, ReadingAndWritingThemBackChangesNothing)
{
    start();
    const sim::Bytes image = controller.eeprom();
    EXPECT_THAT(readAll(), ElementsAre(kReadVersion, kReadDeviceInfo, kReadMount, kReadSwash,
                                       kReadEngine, kReadGovernorGain, kReadFblKnob, kReadTailGyro,
                                       kReadChannels, kReadServoType, kReadAutopilot, kReadNotch,
                                       kReadHfKnob, kReadGimbal, kReadCenterSet));
    const std::vector<std::string> shown = everythingShown();
    ASSERT_THAT(shown, testing::Contains("GimbalPage.PitchMax = 850"));

    EXPECT_THAT(writeAll(), ElementsAre(kWriteMount, kWriteSwash, kWriteTailGyro, kWriteServoType,
                                        kWriteEngine, kWriteFblKnob, kWriteAutopilot, kWriteNotch,
                                        kWriteCenterSet, kWriteGimbal));
    EXPECT_EQ(completed(MISSION_WRITE_ALL), 1);
    EXPECT_EQ(controller.eeprom(), image);
    readAll();
    EXPECT_THAT(everythingShown(), testing::ContainerEq(shown));
}

TEST_F(AllParameters, TheSwitchesDecideWhichBlocksTakePart)
{
    cfg.hasGovernor = cfg.hasNotch = cfg.hasGimbal = 0;
    cfg.hasVoltage = 1;
    // The plug-in knows neither of these two classes; the others are read all the same.
    cfg.v4Option1 = cfg.flybarlessLimit = 1;
    start();
    EXPECT_THAT(readAll(),
                ElementsAre(kReadVersion, kReadDeviceInfo, kReadMount, kReadSwash, kReadEngine,
                            kReadFblKnob, kReadTailGyro, kReadChannels, kReadServoType,
                            kReadAutopilot, kReadHfKnob, kReadCenterSet, kReadVoltage));
    EXPECT_THAT(writeAll(),
                ElementsAre(kWriteMount, kWriteSwash, kWriteTailGyro, kWriteServoType, kWriteEngine,
                            kWriteFblKnob, kWriteAutopilot, kWriteCenterSet));
}

TEST_F(AllParameters, DisablingAllKnobsKeepsTheGainsEvenAfterALookAtTheDefaults)
{
    start();
    for (const auto& [entry, button, gain] : {std::tuple{"Flybarless", "PB_DEFAULT", "SB_AileFF"},
                                              {"AutoPilot", "pB_DEFAULT", "Pitch_Gain"}}) {
        openPage(entry);
        click(button);
        settle();
        ASSERT_TRUE(waitUntil([this, box = gain] { return marked(box); })) << entry;
    }
    openPage("Mounting");
    settle();
    controller.clearRequests();

    chooseMenuItem("Disabled All Knob");
    EXPECT_THAT(takeCommands(), ElementsAre(kWriteFblKnob, kWriteHfKnob));
    EXPECT_EQ(controller.block(Block::HfKnob), pack(std::uint16_t{0x8000}, 150, 140, 120));
    EXPECT_EQ(controller.block(Block::FblKnob),
              pack(std::uint16_t{0x8000}, std::uint8_t{1}, 110, 240, 120, 260, 90, 130, 70, 105));
}

TEST_F(AllParameters, AfterABrokenReadEveryWriteReadsInstead)
{
    cfg.hasVoltage = 1;
    start();
    controller.unplug();
    controller.factoryReset();
    const sim::Bytes otherController = controller.eeprom();
    controller.inject({.kind = Fault::Silence, .command = kReadVersion, .times = 4});
    controller.plug();
    ASSERT_TRUE(waitUntil([this] { return broken(MISSION_READ_ALL) > 0; }));

    for (const char* entry : {"Mounting", "SwashPlate", "Tail Gyro", "Engine", "AutoPilot",
                              "Center Pos.", "Voltage", "Gimbal"}) {
        openPage(entry);
        click("DPB_WRITE");
        settle();
        EXPECT_TRUE(shownPage()->IsFilled()) << entry;
    }
    click("DPB_WRITEALL");
    settle();
    EXPECT_EQ(completed(MISSION_READ_ALL), 2);
    EXPECT_EQ(completed(MISSION_WRITE_ALL), 0);
    EXPECT_EQ(controller.eeprom(), otherController);

    click("DPB_WRITEALL");
    settle();
    EXPECT_EQ(completed(MISSION_WRITE_ALL), 1);
}

TEST_F(AllParameters, AReplyWithoutItsBlockIsNotWrittenBackAsZeros)
{
    const sim::Bytes setUp = controller.eeprom();
    controller.inject({sim::Fault::Short, sim::kReadSwash});
    controller.plug();
    launch();
    ASSERT_TRUE(waitUntil([&] { return broken(MISSION_READ_ALL) + completed(MISSION_READ_ALL); }));
    for (int clicks = 0; clicks < 2; ++clicks) {
        click("DPB_WRITEALL");
        settle();
    }
    EXPECT_EQ(completed(MISSION_WRITE_ALL), 1);
    EXPECT_EQ(controller.eeprom(), setUp);
}

TEST_F(AllParameters, AReadThatARunningTransactionRefusesFollowsIt)
{
    start();
    controller.hold(sim::kWriteSwash);
    click("DPB_WRITEALL");
    ASSERT_TRUE(waitUntil([&] { return controller.count(sim::kWriteSwash) > 0; }));
    click("DPB_WIZARD");
    controller.release();
    waitForPage("Step1Page");
    EXPECT_EQ(completed(MISSION_READ_ALL), 2);
}

TEST_F(AllParameters, AControllerSwappedInMidTransactionIsNotGivenTheOthersValues)
{
    start();
    controller.inject({.kind = Fault::Unplug, .command = kReadVersion});
    whenDialog("KivFormVersionInfo", [](QDialog* dialog) { dialog->accept(); });
    chooseMenuItem("Info");
    ASSERT_TRUE(waitUntil([this] { return text("ControlMode") == "N/A"; }));
    controller.factoryReset();
    const sim::Bytes otherController = controller.eeprom();
    controller.plug();
    settle();

    click("DPB_WRITE");
    settle();
    EXPECT_EQ(controller.eeprom(), otherController);
    EXPECT_EQ(value("DSB_IMUx"), 0);
}

TEST_F(AllParameters, DisablingTheKnobsWritesNoGainsThatWereNeverRead)
{
    controller.inject({.kind = Fault::Silence, .command = kReadVersion, .times = 4});
    controller.plug();
    launch();
    ASSERT_TRUE(waitUntil([this] { return broken(MISSION_READ_ALL) > 0; }));
    chooseMenuItem("Disabled All Knob");
    settle();
    EXPECT_EQ(controller.count(kWriteFblKnob) + controller.count(kWriteHfKnob), 0);
    EXPECT_EQ(completed(MISSION_READ_ALL), 1);
}

TEST_F(AllParameters, KnobsStayWhereDisablingThemIsSwitchedOff)
{
    cfg.hasDisableKnobs = 0;
    start();
    EXPECT_ANY_THROW(chooseMenuItem("Disabled All Knob"));
    qobject_cast<KivMainWindow*>(window())->DisableAllKnob();
    EXPECT_THAT(takeCommands(), IsEmpty());
    EXPECT_EQ(child<QComboBox>(page("AutoPilotPage")->Widget(), "CB_HighFreqV")->currentIndex(), 2);
}

} // namespace
