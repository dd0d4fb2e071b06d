#include "tests/support/window/window_rig.h"

namespace {

constexpr const char* kAll = "GV_PAGE GV_MENU DPB_WRITE DPB_OPEN DPB_WIZARD TB_TOOL";
constexpr const char* kInWizard = "GV_PAGE DPB_WRITE DPB_OPEN";
constexpr const char* kMismatch = "Version does not match";

struct Locks : WindowTest {
    QString usable() const
    {
        QStringList names = QString(kAll).split(' ');
        names.removeIf([this](const QString& name) { return !find(name)->isEnabled(); });
        return names.join(' ');
    }

    void reportVersion(std::array<std::uint8_t, 4> version, int times)
    {
        controller.changeStatus([&](sim::Status& status) { status.version = version; });
        for (int report = 0; report < times; ++report)
            controller.send({258});
    }

    bool says(const QString& message) const
    {
        return waitUntil([&] { return text("LCorrect") == message; });
    }
};

TEST_F(Locks, AVersionThatKeepsMismatchingLocksTheParametersUntilItMatches)
{
    start();
    controller.changeStatus([](sim::Status& status) {
        status.version = {3, 0, 0, 0};
        status.gyroGain = 1;
    });
    controller.send({258});
    ASSERT_TRUE(waitUntil([&] { return text("HeadLockGain") == "1%"; }));
    EXPECT_EQ(usable(), kAll);

    reportVersion({3, 0, 0, 0}, 11);
    ASSERT_TRUE(says(kMismatch));
    EXPECT_EQ(usable(), "TB_TOOL");
    screenshot(window(), "version_mismatch");

    chooseMenuItem("Reset to factory default");
    settle();
    EXPECT_EQ(usable(), "TB_TOOL");
    chooseMenuItem("Firmware upgrade");
    waitForPage("FirmwareUpdatePage");
    ASSERT_TRUE(waitUntil([&] { return completed(MISSION_UPGRADE_VERSION) == 1; }));
    click("PB_CANCEL");
    waitForPage("SensorMountingPage");
    EXPECT_EQ(usable(), "TB_TOOL");

    reportVersion({2, 4, 1, 6}, 1);
    ASSERT_TRUE(says(""));
    EXPECT_EQ(usable(), kAll);
}

TEST_F(Locks, TheWizardKeepsItsLockOverAReplugAndLeavesAWayOutOfAMismatch)
{
    start();
    openWizardStep("Step2Page");
    EXPECT_EQ(usable(), kInWizard);

    controller.replugUnderNewName();
    ASSERT_TRUE(waitUntil([&] { return completed(MISSION_READ_ALL) == 3; }));
    settle();
    EXPECT_EQ(shownPageName(), "Step2Page");
    EXPECT_EQ(usable(), kInWizard);

    reportVersion({3, 0, 0, 0}, 12);
    ASSERT_TRUE(says(kMismatch));
    EXPECT_EQ(usable(), "TB_TOOL");
}

TEST_F(Locks, AControllerInItsLoaderEndsTheWizard)
{
    start();
    openWizardStep("Step2Page");
    controller.unplug();
    controller.setInLoader(true);
    controller.plug();
    waitForPage("FirmwareUpdatePage");
    EXPECT_EQ(usable(), "GV_PAGE");

    controller.unplug();
    controller.setInLoader(false);
    controller.plug();
    waitForPage("SensorMountingPage");
    EXPECT_EQ(usable(), kAll);
}

} // namespace
