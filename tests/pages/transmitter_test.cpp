#include "pages/kiv_form_tx_calibration.h"
#include "tests/pages/transmitter_rig.h"

#include <gmock/gmock.h>

namespace {

struct Transmitter : testing::Test, TransmitterRig {
    void open()
    {
        start();
        openPage("Tx Cali");
        awaitPolls();
    }

    bool shows(const QString& button, const QString& picture) const
    {
        return find(button)->property("Background").value<QPixmap>().toImage() ==
               QPixmap(":/png/Resources/" + picture).toImage();
    }

    QString selectablePosition() const
    {
        QString position;
        if (find("BtnAtti1")->isEnabled() || find("BtnAtti2")->isEnabled())
            position += "atti";
        if (find("BtnAuto1")->isEnabled() || find("BtnAuto2")->isEnabled())
            position += "auto";
        return position;
    }
};

TEST_F(Transmitter, ShowsTheSticksAndCalibratesThem)
{
    open();
    expectBarsFollowSticks();
    expectTidy("transmitter");
    expectCalibration();
}

TEST_F(Transmitter, LightsOnlyTheBandThatTheSwitchIsIn)
{
    open();
    const std::pair<std::vector<int>, const char*> bands[]{
        {{-24, 24}, "atti"},      {{776, 824}, "label_Manual"},
        {{226, 574}, "label_16"}, {{-226, -574}, "label_18"},
        {{-776, -824}, "auto"},   {{25, -25, 225, -225, 575, -575, 775, -775, 825, -825}, ""},
    };
    for (const auto& [positions, band] : bands) {
        for (const int position : positions) {
            moveSwitch(position);
            EXPECT_EQ(litBands() + selectablePosition(), band) << position;
            EXPECT_EQ(value("AutoChannel"), position);
        }
    }
}

TEST_F(Transmitter, AClickWritesTheModeOfTheSwitchsOwnPosition)
{
    controller.setSwitchByte(0xA9);
    open();
    EXPECT_TRUE(shows("BtnAtti2", "right_blue.png") && shows("BtnAuto1", "left_black.png"));
    click("BtnAuto2");
    click("BtnAtti1");
    settle();
    EXPECT_EQ(controller.count(sim::kSetSwitchModes), 1);
    EXPECT_EQ(controller.lastData(sim::kSetSwitchModes), sim::Bytes{0xA5});

    moveSwitch(-800);
    click("BtnAuto2");
    settle();
    EXPECT_EQ(controller.lastData(sim::kSetSwitchModes), sim::Bytes{0xA6});
    awaitPolls();
    EXPECT_TRUE(shows("BtnAtti1", "left_black.png") && shows("BtnAuto2", "right_blue.png"));
    expectTidy("transmitter_auto");
}

TEST_F(Transmitter, AChoiceOutlastsStalePollsButNotTheControllersRefusal)
{
    open();
    controller.inject({.kind = sim::Fault::Refused, .command = sim::kSetSwitchModes});
    kiv_app::RealtimeModel stale;
    std::ranges::copy(controller.block(sim::Block::Channels), stale.channelBlock.begin());

    find<QAbstractButton>("BtnAtti1")->click();
    qobject_cast<KivFormTxCalibration*>(shownPage())->OnChannelUpdate(&stale);
    EXPECT_TRUE(shows("BtnAtti1", "left_blue.png"));
    EXPECT_TRUE(waitUntil([&] { return shows("BtnAtti2", "right_blue.png"); }));
}

TEST_F(Transmitter, AFinishThatCannotBeSentLeavesTheCalibrationRunning)
{
    open();
    click("pB_ADJUST");
    settle();
    controller.hold(sim::kWriteMount);
    click("DPB_WRITEALL");
    ASSERT_TRUE(controller.waitFor(sim::kWriteMount));
    click("pB_ADJUST");
    EXPECT_TRUE(checked("pB_ADJUST"));
    EXPECT_EQ(text("pB_ADJUST"), "FINISH");

    controller.release();
    settle();
    click("pB_ADJUST");
    settle();
    EXPECT_EQ(controller.count(sim::kEndCalibration), 1);
}

TEST_F(Transmitter, SticksAtRestCostNoDrawing)
{
    struct Watch : QObject {
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint || event->type() == QEvent::StyleChange)
                touched << watched->objectName();
            return false;
        }
        QStringList touched;
    } watch;

    open();
    awaitPolls();
    for (QWidget* widget : shownPage()->Widget()->findChildren<QWidget*>())
        widget->installEventFilter(&watch);
    awaitPolls();
    EXPECT_EQ(watch.touched.join(' '), "");

    controller.setChannel(sim::kRudder, 900);
    EXPECT_TRUE(waitUntil([&] { return watch.touched.contains("RUDDChannel"); }));
    EXPECT_FALSE(watch.touched.contains("label_Manual") || watch.touched.contains("BtnAtti1"));
}

TEST_F(Transmitter, Model2HasFixedModesAndStillCalibrates)
{
    cfg.controllerModel = 2;
    cfg.hasTxChannelsB = 0;
    controller.changeStatus([](sim::Status& status) { status.gpsVariant = true; });
    open();
    EXPECT_FALSE(find("BtnAtti1")->isVisible() || find("X2Channel")->isVisible());
    EXPECT_TRUE(find("X1Channel")->isVisible());
    EXPECT_EQ(litBands(), "labelAtti");
    moveSwitch(-800);
    EXPECT_EQ(litBands(), "labelAuto");
    expectTidy("transmitter_model2");

    expectCalibration();
    switchLanguage();
    EXPECT_EQ(text("labelAuto"), "Atti.");
}

TEST_F(Transmitter, TheWizardSetsTheModesAndLaterCalibratesTheSticks)
{
    start();
    openWizardStep("Step3Page");
    moveSwitch(-800);
    click("BtnAuto2");
    settle();
    EXPECT_EQ(controller.switchByte(), 0x0A);
    moveSwitch(400);
    EXPECT_EQ(litBands(), "label_16");
    expectTidy("step3");

    openWizardStep("Step8Page");
    expectBarsFollowSticks();
    expectTidy("step8");
    expectCalibration();
}

TEST_F(Transmitter, Model3sWizardStepNamesTheFixedModes)
{
    cfg.controllerModel = 3;
    start();
    openWizardStep("Step3Page");
    moveSwitch(800);
    EXPECT_EQ(litBands(), "label_Manual");
    EXPECT_EQ(text("labelAuto"), "GPS Atti.");
    expectTidy("step3_model3");
}

} // namespace
