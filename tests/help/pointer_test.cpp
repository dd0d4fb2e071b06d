#include "tests/help/help_panel.h"
#include "tests/support/display/virtual_display.h"
#include "tests/support/qt/offscreen_application.h"

namespace {

const VirtualDisplay* display = nullptr;

class RealPointer : public HelpPanelTest {
protected:
    QPoint onScreen(const QString& name, QPoint offset = {}) const
    {
        const QWidget* widget = find(name);
        return pageViewport()->mapToGlobal(inViewport(widget, widget->rect().center() + offset));
    }

    bool comesToRestAt(double degrees) const
    {
        return waitUntil([&] { return scene()->items().front()->rotation() == degrees; });
    }
};

TEST_F(RealPointer, TextAndPictureFollowItAndTheSwashplateTurnsWithItsSlider)
{
    start();
    display->moveTo(onScreen("DSB_IMUx"));
    EXPECT_TRUE(comesToSay("centre of gravity"));
    EXPECT_TRUE(comesToShow({":/png/Resources/Imu_right.png"}));
    display->click(onScreen("RB_LEFT", {6 - find("RB_LEFT")->width() / 2, 0}));
    EXPECT_TRUE(comesToSay("upside-down"));
    EXPECT_TRUE(comesToShow({":/png/Resources/Imu_left.png"}));

    openPage("SwashPlate");
    click("RB_H140");
    enter("SB_Rotation", "0");
    settle();
    display->moveTo(onScreen("Slider_Rotation"));
    EXPECT_TRUE(comesToSay("single-servo"));
    ASSERT_TRUE(comesToShow(
        {":/png/Resources/swashplate/helibackground.png", ":/png/Resources/swashplate/H140.png"}));

    const QGraphicsItem* plate = scene()->items().front();
    const QPointF middle = plate->sceneBoundingRect().center();
    display->xdotool({"mousedown", "1"});
    display->moveTo(onScreen("Slider_Rotation", {10, 0}));
    ASSERT_TRUE(waitUntil([this] { return value("Slider_Rotation") > 0; }));
    EXPECT_TRUE(comesToRestAt(value("Slider_Rotation")));
    display->xdotool({"mouseup", "1"});
    EXPECT_LT(QLineF(plate->sceneBoundingRect().center(), middle).length(), 0.01);
    EXPECT_EQ(scene()->items().back()->rotation(), 0);
    screenshot(window(), "help_turned");

    display->moveTo(onScreen("SB_Rotation"));
    ASSERT_TRUE(waitUntil([this] { return find("SB_Rotation")->underMouse(); }));
    settle();
    enter("SB_Rotation", "-90");
    EXPECT_TRUE(comesToRestAt(-90));

    display->moveTo(onScreen("sB_Pitch"));
    EXPECT_TRUE(comesToSay("35~45%"));
    EXPECT_TRUE(comesToShow({}));
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    const VirtualDisplay ownDisplay;
    display = &ownDisplay;
    for (const std::string& entry : ownDisplay.environment()) {
        const QByteArrayList parts = QByteArray::fromStdString(entry).split('=');
        if (parts.size() == 1)
            qunsetenv(parts[0]);
        else
            qputenv(parts[0], parts[1]);
    }
    // As the program's own main does: no OpenGL, whose software driver leaves a block behind when
    // it is unloaded.
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    const OffscreenApplication application(argc, argv, "xcb");
    return RUN_ALL_TESTS();
}
