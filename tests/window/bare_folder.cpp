#include "tests/support/window/window_rig.h"

namespace {

using BareFolder = WindowTest;

TEST_F(BareFolder, TheProgramRunsOnWithoutCoreAndSaysNothing)
{
    controller.plug();
    launch();
    QWidget* skip = child(splash(), "pushButton_SKIP");
    ASSERT_TRUE(waitUntil([&] { return skip->isVisible(); }));
    click(skip);
    waitForPage("SensorMountingPage");
    enter("DSB_IMUx", "4");
    for (const char* button : {"DPB_READ", "DPB_WRITE", "DPB_WRITEALL", "CloseBTN"})
        click(button);
    EXPECT_FALSE(window()->isVisible());
    EXPECT_FALSE(controller.portOpen());
    EXPECT_TRUE(messages.isEmpty());
}

} // namespace
