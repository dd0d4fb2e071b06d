#include "app/views.h"
#include "tests/support/window/window_rig.h"
#include "wizard/content_flybarless.h"

#include <QTest>

#include <gmock/gmock.h>

namespace {

using sim::Block;
using sim::Bytes;
using sim::pack;
using testing::ElementsAre;
using u8 = std::uint8_t;
using u16 = std::uint16_t;

class Flybarless : public WindowTest {
protected:
    void open()
    {
        start();
        openPage("Flybarless");
    }

    // The data of the gain writes since the last call.
    std::vector<Bytes> writes()
    {
        settle();
        std::vector<Bytes> all;
        for (const sim::Request& request : controller.requests(sim::kWriteFblKnob))
            all.push_back(request.data);
        controller.clearRequests();
        return all;
    }

    // Has the controller report a block's start, and waits until a poll has brought it.
    void report(const Bytes& start)
    {
        controller.setBlock(Block::FblKnob, start);
        const QObject listener;
        bool arrived = false;
        QObject::connect(window()->findChild<KivRealtimeView*>(),
                         &KivRealtimeView::SignalTransFBLKnob, &listener, [&](auto* model) {
                             arrived =
                                 std::equal(start.begin(), start.end(), model->knobBlock.begin());
                         });
        ASSERT_TRUE(waitUntil([&] { return arrived; }));
    }

    void choose(const QString& name, int channel)
    {
        find<QComboBox>(name)->setCurrentIndex(channel);
        emit find<QComboBox>(name)->activated(channel);
    }

    std::vector<double> values(const QStringList& names) const
    {
        std::vector<double> all;
        for (const QString& name : names)
            all.push_back(value(name));
        return all;
    }

    CContentFlybarless* content() const { return qobject_cast<CContentFlybarless*>(shownPage()); }
};

TEST_F(Flybarless, ShowsTheControllersValuesAndKeepsThemThroughALanguageSwitch)
{
    open();
    shownPage()->retranslate();
    EXPECT_THAT(values({"SB_AileFF", "SB_AileFB", "SB_ElevFF", "SB_ElevFB", "Param1", "Param2",
                        "Param3", "Param4"}),
                ElementsAre(110, 240, 120, 260, 90, 130, 70, 105));
    EXPECT_EQ(find<QComboBox>("CBB_AileFB")->currentText(), "X1");
    EXPECT_FALSE(find("gb_Advanced")->isVisible() || find("NA_AileFB")->isVisible());
    expectTidy("flybarless");
    EXPECT_THAT(writes(), ElementsAre());

    click("DPB_WRITE");
    EXPECT_THAT(writes(), ElementsAre(pack(u16{4}, u8{1}, 110, 240, 120, 260, 90, 130, 70, 105)));
    EXPECT_EQ(completed(MISSION_FLYBARLESS), 1);
}

TEST_F(Flybarless, ThePollSparesTheFieldBeingTypedIn)
{
    open();
    type("SB_AileFB", "333");
    report(pack(u16{0x8004}, u8{1}, 111, 222));
    EXPECT_THAT(values({"SB_AileFF", "SB_AileFB"}), ElementsAre(111, 333));
    EXPECT_TRUE(marked("SB_AileFB") && !marked("SB_AileFF"));

    QTest::keyClick(find("SB_AileFB"), Qt::Key_Return);
    EXPECT_THAT(writes(), ElementsAre(pack(u16{4}, u8{1}, 111, 333, 120, 260, 90, 130, 70, 105)));
    report(pack(u16{0x8004}, u8{1}, 111, 444));
    EXPECT_EQ(value("SB_AileFB"), 444);
}

TEST_F(Flybarless, SwitchAndChannelsAreWrittenWhenTheyChange)
{
    open();
    choose("CBB_AileFB", 1);
    EXPECT_THAT(writes(), ElementsAre());
    choose("CBB_ElevFB", 2);
    EXPECT_THAT(writes(),
                ElementsAre(pack(u16{0x84}, u8{1}, 110, 240, 120, 260, 90, 130, 70, 105)));
    EXPECT_EQ(completed(MISSION_FLYBARLESS), 0);

    content()->ResetKnobChannels();
    click("RB_OFF");
    EXPECT_THAT(writes(), ElementsAre(pack(u16{0}, u8{0}, 110, 240, 120, 260, 90, 130, 70, 105)));
    EXPECT_FALSE(find("groupBox")->isEnabled());
}

TEST_F(Flybarless, GainsThatTheControllerDoesNotReportAreNotAvailable)
{
    open();
    report(pack(u16{0x0005}));
    EXPECT_TRUE(find("NA_ElevFF")->isVisible());
    EXPECT_FALSE(find("SB_ElevFF")->isVisible());
    EXPECT_FALSE(find("CBB_AileFF")->isEnabled() || find("RB_ON")->isEnabled());
    expectTidy("flybarless_not_available");
}

TEST_F(Flybarless, DefaultsOutlastThePollUntilTheNextReadOrWrite)
{
    open();
    click("PB_DEFAULT");
    EXPECT_THAT(writes(), ElementsAre());
    report(pack(u16{0x8004}, u8{1}, 111));
    EXPECT_EQ(value("SB_AileFF"), 100);
    EXPECT_TRUE(marked("SB_AileFF"));
    click("DPB_READ");
    settle();
    EXPECT_EQ(value("SB_AileFF"), 111);

    click("PB_DEFAULT");
    settle();
    enter("Param3", "77");
    EXPECT_THAT(writes(), ElementsAre(pack(u16{0}, u8{1}, 100, 200, 100, 200, 100, 100, 77, 100)));
}

TEST_F(Flybarless, TheWizardStepWritesOnNextAndWriteAllKeepsItsValues)
{
    start();
    openWizardStep("Step5Page");
    expectTidy("step5");
    type("Param1", "300");
    click("PB_NEXT");
    const Bytes expected = pack(u16{4}, u8{1}, 110, 240, 120, 260, 300, 130, 70, 105);
    EXPECT_THAT(writes(), ElementsAre(expected));
    click("DPB_WRITEALL");
    EXPECT_THAT(writes(), ElementsAre(expected));
}

TEST_F(Flybarless, NothingIsWrittenBeforeTheControllersValuesHaveCome)
{
    controller.inject(
        {.kind = sim::Fault::Silence, .command = sim::kReadFblKnob, .times = sim::kAlways});
    controller.plug();
    launch();
    ASSERT_TRUE(waitUntil([this] { return broken(MISSION_READ_ALL) > 0; }));
    openPage("Flybarless");
    shownPage()->WriteForShown();
    controller.clearFaults();
    EXPECT_THAT(writes(), ElementsAre());

    openPage("Engine");
    click("pB_SETMAX");
    settle();
    EXPECT_EQ(controller.count(sim::kWriteEngine), 0);
    EXPECT_EQ(value("sB_RotorRPM"), 1800);
}

// This plug-in has no command for the advanced block, and a batch goes whole or not at all.
TEST_F(Flybarless, AdvancedValuesAreShownAndComparedWhereConfigured)
{
    cfg.flybarlessLimit = 1;
    open();
    content()->SetAdvancedFromRecord(pack(u16{10}, u16{200}, u16{3}, u16{400}));
    EXPECT_THAT(values({"Advance1", "Advance2", "Advance3", "Advance4"}),
                ElementsAre(40, 200, 3, 400));
    EXPECT_TRUE(marked("Advance1") && !marked("Advance2"));
    EXPECT_TRUE(find("Advance2")->isVisible() && !find("Advance2")->isEnabled());
    expectTidy("flybarless_advanced");
    click("DPB_WRITE");
    EXPECT_THAT(writes(), ElementsAre());
}

TEST_F(Flybarless, WithoutKnobsTheStatusUnlocksASliderThatWritesOncePerDrag)
{
    cfg.hasKnobs = 0;
    controller.patchBlock(Block::FblKnob, 23, pack(80));
    open();
    EXPECT_TRUE(checked("RB_OFF_3"));
    EXPECT_FALSE(find("horizontalSlider")->isEnabled() || find("Param4")->isEnabled());
    EXPECT_EQ(value("horizontalSlider"), 105);
    click("RB_ON_3");
    expectTidy("flybarless_no_knob");

    auto* slider = find<QSlider>("horizontalSlider");
    slider->setSliderDown(true);
    slider->setSliderPosition(150);
    report(pack(u16{0x8000}, u8{1}, 110, 250));
    slider->setSliderDown(false);
    EXPECT_THAT(writes(), ElementsAre(pack(u16{0}, u8{1}, 0, 250, 0, 260, 90, 80, 70, 150)));

    enter("Param4", "60");
    EXPECT_THAT(writes(), ElementsAre(pack(u16{0}, u8{1}, 0, 250, 0, 260, 90, 80, 70, 60)));
    EXPECT_EQ(slider->value(), 60);

    openPage("Mounting");
    openPage("Flybarless");
    EXPECT_TRUE(checked("RB_OFF_3") && !slider->isEnabled());
}

TEST_F(Flybarless, WithoutKnobsTwoAdvancedValuesRemain)
{
    cfg.hasKnobs = 0;
    cfg.flybarlessLimit = 1;
    open();
    content()->SetAdvancedFromRecord(pack(u16{10}, u16{20}, u16{30}, u16{40}));
    shownPage()->retranslate();
    EXPECT_THAT(values({"Advance2", "Advance3"}), ElementsAre(20, 30));
    EXPECT_EQ(text("label_12"), "Limit");
}

} // namespace
