#include "tests/support/window/window_rig.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace {

class Status : public WindowTest {
protected:
    // Sends the new status unasked, which spares the wait for the next heartbeat.
    void report(const std::function<void(sim::Status&)>& change)
    {
        controller.changeStatus(change);
        controller.send({258});
    }

    QString statusBar() const
    {
        QStringList texts;
        for (const char* name :
             {"ControlMode", "RateMode", "HeadLockGain", "EngineMode", "FBLStatus"})
            texts << child<QLabel>(window(), name)->text();
        return texts.join('|');
    }

    bool shows(const QString& wanted) const
    {
        return waitUntil([&] { return statusBar() == wanted; });
    }

    bool ledIs(const QString& picture) const
    {
        return find<QLabel>("ConnectFlag")->pixmap().toImage() == QPixmap(picture).toImage();
    }
};

TEST_F(Status, TheBarFollowsTheController)
{
    start();
    EXPECT_TRUE(shows("Atti.|H.H|45%|Gov.Control|ON")) << qPrintable(statusBar());
    EXPECT_TRUE(ledIs(cfg.ledGreen));

    report([](sim::Status& status) {
        status.controlMode = sim::FlightMode::GpsCruise;
        status.headingHold = status.governorControl = status.fblOn = false;
        status.gyroGain = 127;
    });
    EXPECT_TRUE(shows("GPS Cruise|Rate|127%|Tx Control|OFF"));
    EXPECT_EQ(clippedWidgets(find("StatusArea")).join(' '), "");

    report([](sim::Status& status) { status.failSafe = true; });
    EXPECT_TRUE(shows("Fail-Safe|Rate|127%|Tx Control|OFF"));

    QEvent languageChange(QEvent::LanguageChange);
    QCoreApplication::sendEvent(window(), &languageChange);
    EXPECT_EQ(statusBar(), "Fail-Safe|Rate|127%|Tx Control|OFF");
}

TEST_F(Status, TheBarGoesOnWhileAPagePollsTheSticks)
{
    start();
    openPage("Tx Cali");
    ASSERT_TRUE(waitUntil([&] { return controller.count(sim::kReadChannels) > 2; }));
    controller.clearRequests();
    controller.changeStatus([](sim::Status& status) { status.gyroGain = 77; });
    EXPECT_TRUE(shows("Atti.|H.H|77%|Gov.Control|ON"));
    EXPECT_EQ(controller.count(sim::kPing), 0);
}

TEST_F(Status, ErrorCodesHaveTheirTextsAndBlink)
{
    start();
    auto* errors = find<QPushButton>("Errors");
    EXPECT_FALSE(errors->isVisible());

    const std::tuple<int, const char*, Qt::GlobalColor> rows[]{
        {1, "SD-ERR", Qt::red},          {2, "CFG-ERR[2]", Qt::yellow},
        {10, "CFG-ERR[10]", Qt::yellow}, {4, "VOL-LOW[4]", Qt::yellow},
        {5, "Other.ERR[5]", Qt::red},    {6, "VOL-LOW[6]", Qt::yellow},
        {7, "IMU-OFF", Qt::yellow},      {11, "X1-ERR", Qt::yellow},
        {12, "X2-ERR", Qt::yellow},      {16, "GPS-ERR", Qt::yellow},
        {15, "COMPASS-ERR", Qt::red}};
    for (const auto& row : rows) {
        report([&](sim::Status& status) { status.errorCode = std::get<0>(row); });
        ASSERT_TRUE(waitUntil([&] { return errors->text() == std::get<1>(row); }))
            << std::get<1>(row);
        EXPECT_EQ(errors->palette().color(QPalette::ButtonText), std::get<2>(row));
    }
    EXPECT_TRUE(waitUntil([&] { return errors->isVisible() && !errors->isFlat(); }));
    screenshot(window(), "error");
    EXPECT_TRUE(waitUntil([&] { return errors->isFlat(); }));

    report([](sim::Status& status) { status.errorCode = 0; });
    EXPECT_TRUE(waitUntil([&] { return !errors->isVisible(); }));
}

TEST_F(Status, UnpluggingShowsOfflineAndRepluggingReadsAgain)
{
    start();
    controller.unplug();
    EXPECT_TRUE(shows("N/A|N/A|45%|N/A|N/A"));
    EXPECT_TRUE(ledIs(cfg.ledRed));
    screenshot(window(), "offline");

    controller.setBlock(sim::Block::Mount, {0x00, 0x00, 0x80, 0x3E});
    controller.plug();
    ASSERT_TRUE(waitUntil([&] { return completed(MISSION_READ_ALL) == 2; }));
    EXPECT_EQ(value("DSB_IMUx"), 25);
    EXPECT_TRUE(ledIs(cfg.ledGreen));
}

TEST_F(Status, GpsLiteAndTheModelSwitchComeFromTheControllersIdentity)
{
    cfg.hasGpsLite = 1;
    controller.patchBlock(sim::Block::Version, 33, {'G', '1', 0});
    controller.setPackedVersion(0x09000001);
    start();
    EXPECT_EQ(text("lGPSLite"), "GPS-LITE");
    EXPECT_TRUE(find("DTB_QUIB")->isVisible());

    answer = QMessageBox::No;
    chooseMenuItem("Change to VIDAR");
    settle();
    EXPECT_EQ(messages, QStringList{"Do you really want to change to lorom!~"});
    EXPECT_TRUE(controller.commands().empty());
}

TEST_F(Status, FactoryResetShowsTheDefaults)
{
    start();
    chooseMenuItem("Reset to factory default");
    settle();
    EXPECT_EQ(controller.commands().front(), 662);
    EXPECT_EQ(value("DSB_IMUx"), 0);
}

TEST_F(Status, ReadingTheFlightLogExplainsItselfAndClosesTheProgram)
{
    start();
    chooseMenuItem("Read Flight-Log");
    ASSERT_TRUE(waitUntil([&] { return !window()->isVisible(); }));
    EXPECT_TRUE(messages.value(0).contains("power cycle the Orvo One\n"));
    EXPECT_EQ(controller.count(557), 1);
    EXPECT_TRUE(waitUntil([&] { return !controller.portOpen(); }));
}

} // namespace
