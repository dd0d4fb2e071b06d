#include "tests/support/window/window_rig.h"
#include "ui/framework/animation_form.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>

#include <gmock/gmock.h>

namespace {

using sim::Block;
using sim::pack;
using testing::ElementsAre;
using u16 = std::uint16_t;

constexpr std::array kBoxes{"sbFirstWarnning",  "sbFirstOffset",  "sbServoWarnning",
                            "sbSecondWarnning", "sbSecondOffset", "sbMasterWarnning"};

// With bytes of the controller's own in the middle, which every write has to give back.
sim::Bytes record(u16 loss, u16 first, u16 cells, u16 second, std::uint8_t action)
{
    const std::array<std::uint8_t, 6> own{1, 2, 3, 4, 5, 6};
    return pack(0, loss, first, cells, own, second, action, action != 0);
}

class VoltagePage : public WindowTest {
protected:
    void open()
    {
        cfg.hasVoltage = 1;
        controller.setVoltage(11843);
        controller.setBlock(Block::Voltage, record(500, 11000, 3, 10500, 2));
        start();
        openPage("Voltage");
        reportLive(11843, "11.8 V");
    }

    void reportLive(int millivolts, const QString& shown)
    {
        controller.setVoltage(millivolts);
        ASSERT_TRUE(waitUntil([&] { return text("CNT_VOLTAGE") == shown; })) << millivolts;
    }

    void receive(const sim::Bytes& block)
    {
        controller.setBlock(Block::Voltage, block);
        click("DPB_READ");
        settle();
    }

    std::vector<double> volts() const
    {
        std::vector<double> all;
        for (const char* box : kBoxes)
            all.push_back(value(box));
        return all;
    }

    bool anyMarked() const
    {
        return std::ranges::any_of(kBoxes, [this](const char* box) { return marked(box); });
    }

    std::vector<sim::Bytes> takeWrites()
    {
        settle();
        std::vector<sim::Bytes> writes;
        for (const sim::Request& request : controller.requests(sim::kWriteVoltage))
            writes.push_back(request.data);
        controller.clearRequests();
        return writes;
    }

    QComboBox* battery() const { return find<QComboBox>("cbBattery"); }
};

TEST_F(VoltagePage, ShowsEachRecordWhateverItShowedBefore)
{
    open();
    EXPECT_TRUE(checked("rbProtectionOn") && checked("rbFirstGhLanding"));
    expectTidy("voltage");
    const struct {
        sim::Bytes block;
        QString battery;
        std::vector<double> volts;
    } cases[]{
        {record(1500, 21500, 6, 20000, 1), "6S LiPo", {23, 1.5, 21.5, 21.5, 1.5, 20}},
        {record(250, 7500, 2, 7000, 1), "2S LiPo", {7.75, 0.25, 7.5, 7.25, 0.25, 7}},
        {record(0, 0, 0, 0, 1), "2S LiPo", {0, 0, 0, 0, 0, 0}},
        {record(2000, 10250, 3, 9300, 2), "3S LiPo", {12.25, 2, 10.25, 11.3, 2, 9.3}},
        {record(500, 26000, 7, 25000, 1), "", {26.5, 0.5, 26, 25.5, 0.5, 25}},
    };
    for (const auto& row : cases) {
        receive(row.block);
        EXPECT_EQ(volts(), row.volts);
        EXPECT_EQ(battery()->currentText(), row.battery);
        EXPECT_FALSE(anyMarked());
    }
    // Nothing was written on the way, and nothing is without a battery type.
    click("DPB_WRITE");
    EXPECT_THAT(takeWrites(), ElementsAre());
}

TEST_F(VoltagePage, TypingRecomputesAndReturnWrites)
{
    open();
    type("sbSecondOffset", "0.75");
    EXPECT_THAT(volts(), ElementsAre(11.5, 0.75, 10.75, 11, 0.75, 10.25));
    EXPECT_TRUE(marked("sbFirstOffset") && marked("sbServoWarnning"));
    EXPECT_FALSE(marked("sbFirstWarnning"));
    expectTidy("voltage-edited");
    EXPECT_THAT(takeWrites(), ElementsAre());

    enter("sbFirstWarnning", "12.25");
    EXPECT_THAT(takeWrites(), ElementsAre(record(750, 11500, 3, 10250, 2)));
    EXPECT_FALSE(anyMarked());
    find<QDoubleSpinBox>("sbFirstWarnning")->setValue(12.26);
    EXPECT_TRUE(marked("sbFirstWarnning"));
}

TEST_F(VoltagePage, TypingTheFirstLevelLeavesTheSecondAloneOnTheWay)
{
    open();
    receive(record(250, 11500, 3, 11250, 2));
    enter("sbFirstWarnning", "11.9");
    EXPECT_THAT(takeWrites(), ElementsAre(record(250, 11650, 3, 11250, 2)));
}

TEST_F(VoltagePage, KeepsTheLevelsInOrderAndWithinWhatTheCellsCanGive)
{
    open();
    const auto push = [this](const char* box, double to) {
        find<QDoubleSpinBox>(box)->setValue(to);
        return volts();
    };
    EXPECT_THAT(push("sbFirstWarnning", 99), ElementsAre(12.6, 0.5, 12.1, 11, 0.5, 10.5));
    EXPECT_THAT(push("sbFirstOffset", 99), ElementsAre(12.6, 1.7, 10.9, 11, 1.7, 9.3));
    EXPECT_THAT(push("sbSecondWarnning", 99), ElementsAre(12.6, 1.7, 10.9, 12.6, 1.7, 10.9));
    EXPECT_THAT(push("sbFirstWarnning", 0), ElementsAre(11, 1.7, 9.3, 11, 1.7, 9.3));
}

TEST_F(VoltagePage, ANewBatteryTypeWritesItsDefaultsOnce)
{
    open();
    openPage("Gimbal");
    openPage("Voltage");
    battery()->setCurrentText("4S LiPo");
    EXPECT_THAT(volts(), ElementsAre(15.4, 0.5, 14.9, 14.8, 0.5, 14.3));
    shownPage()->retranslate();
    EXPECT_EQ(battery()->currentText(), "4S LiPo");
    EXPECT_EQ(battery()->count(), 5);
    EXPECT_THAT(takeWrites(), ElementsAre(record(500, 14900, 4, 14300, 2)));
}

TEST_F(VoltagePage, SwitchingOffLocksTheSettings)
{
    open();
    click("rbFirstNothing");
    EXPECT_THAT(takeWrites(), ElementsAre(record(500, 11000, 3, 10500, 1)));
    click("rbProtectionOff");
    EXPECT_THAT(takeWrites(), ElementsAre(record(500, 11000, 3, 10500, 0)));
    for (const char* name : {"pbCalibration", "cbBattery", "sbFirstOffset", "sbSecondWarnning"})
        EXPECT_FALSE(find(name)->isEnabled()) << name;

    reportLive(3999, "DISCONNECTED");
    EXPECT_FALSE(find("gbProtectionSwitch")->isEnabled());
    reportLive(4000, "4 V");
    EXPECT_TRUE(find("gbProtectionSwitch")->isEnabled());
    EXPECT_FALSE(find("cbBattery")->isEnabled());
}

TEST_F(VoltagePage, CalibratesWithAPlausibleVoltageOnly)
{
    open();
    whenDialog("VoltageCalibrationDialog", [](QDialog* dialog) {
        auto* entry = child<QDoubleSpinBox>(dialog, "sbCalibration");
        EXPECT_EQ(entry->value(), 11.84);
        EXPECT_TRUE(waitUntil(
            [dialog] { return child(dialog, "CNTVOLTAGE")->property("text") == "11.8 V"; }));
        screenshot(dialog, "voltage-calibration");
        EXPECT_EQ(clippedWidgets(dialog).join(' '), "");
        for (const auto& [typed, plausible] :
             std::map<double, bool>{{4.5, false}, {4.6, true}, {25.9, true}, {26, false}}) {
            entry->setValue(typed);
            EXPECT_EQ(child(dialog, "pbOK")->isEnabled(), plausible) << typed;
        }
        child<QPushButton>(dialog, "pbCancel")->click();
    });
    click("pbCalibration");
    EXPECT_THAT(takeWrites(), ElementsAre());

    whenDialog("VoltageCalibrationDialog", [](QDialog* dialog) {
        child<QDoubleSpinBox>(dialog, "sbCalibration")->setValue(12.34);
        child<QPushButton>(dialog, "pbOK")->click();
    });
    click("pbCalibration");
    sim::Bytes expected = record(500, 11000, 3, 10500, 2);
    sim::put(expected, 0, pack(u16{99}, u16{12340}));
    EXPECT_THAT(takeWrites(), ElementsAre(expected));
}

TEST_F(VoltagePage, OffersNoGoingHomeWithoutGps)
{
    cfg.hasGps = 0;
    open();
    EXPECT_FALSE(find("rbFirstGhLanding")->isVisible());
    expectTidy("voltage-without-gps");
}

} // namespace
