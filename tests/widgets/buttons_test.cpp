#include "ui/widgets/atti_control.h"
#include "ui/widgets/kiv_push_button.h"
#include "ui/widgets/kiv_tool_button.h"
#include "ui/widgets/picture_button.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr QRgb kNormal = 0xff0000ff, kFocus = 0xff00ffff, kPress = 0xffffff00;
constexpr QRgb kChecked = 0xffff0000, kDisabled = 0xff808080;

// Sets a plain picture the way a form does.
void setPicture(QWidget& widget, const char* property, QRgb colour)
{
    QPixmap picture(20, 20);
    picture.fill(colour);
    EXPECT_TRUE(widget.setProperty(property, picture)) << property;
}

void setStatePictures(QAbstractButton& button)
{
    setPicture(button, "BgNormal", kNormal);
    setPicture(button, "BgFocus", kFocus);
    setPicture(button, "BgPress", kPress);
    setPicture(button, "BgDisabled", kDisabled);
}

QRgb shown(QWidget& widget)
{
    return widget.grab().toImage().pixel(5, 5);
}

template <class Button>
void expectPicturesFollowTheMouse()
{
    Button button;
    setStatePictures(button);
    EXPECT_EQ(shown(button), kNormal);
    button.setAttribute(Qt::WA_UnderMouse);
    EXPECT_EQ(shown(button), kFocus);
    QTest::mousePress(&button, Qt::LeftButton);
    EXPECT_EQ(shown(button), kPress);
    QTest::mouseRelease(&button, Qt::LeftButton);
    EXPECT_EQ(shown(button), kFocus);
    button.setEnabled(false);
    EXPECT_EQ(shown(button), kDisabled);
}

TEST(PictureButtons, ShowThePictureOfTheirState)
{
    expectPicturesFollowTheMouse<KivPushButton>();
    expectPicturesFollowTheMouse<KivToolButton>();
}

TEST(KivPushButton, NeverHidesWhetherItIsChecked)
{
    KivPushButton button;
    button.setCheckable(true);
    setStatePictures(button);
    setPicture(button, "BgChecked", kChecked);

    QTest::keyClick(&button, Qt::Key_Space);
    EXPECT_EQ(shown(button), kChecked);
    button.setChecked(false);
    EXPECT_EQ(shown(button), kNormal);

    button.setEnabled(false);
    EXPECT_GT(qBlue(shown(button)), qRed(shown(button)));
    button.SetCheckedState(true);
    EXPECT_GT(qRed(shown(button)), qBlue(shown(button)));
}

TEST(KivPushButton, NamesItsStateOnceThePicturesAreCleared)
{
    KivPushButton button;
    button.setCheckable(true);
    button.setChecked(true);
    EXPECT_EQ(button.text(), "");

    button.ClearPixmaps();
    EXPECT_EQ(button.text(), "NORM");
    button.click();
    EXPECT_EQ(button.text(), "REV");
    setPicture(button, "BgNormal", kNormal);
    EXPECT_NE(shown(button), kNormal);
}

TEST(AttiControl, ShowsTheSelectedHalfAlsoWhenDisabled)
{
    AttiControl control;
    PictureButton left, right;
    setPicture(control, "LeftGray", kNormal);
    setPicture(control, "RightGray", kNormal);
    setPicture(control, "LeftHighlight", kChecked);
    setPicture(control, "RightHighlight", kFocus);
    setPicture(control, "RightActive", kDisabled);
    const auto halves = [&] { return std::pair(shown(left), shown(right)); };

    control.SetButtons(&left, nullptr);
    control.receiveLeftEvent();
    EXPECT_EQ(control.State(), 0);

    control.SetButtons(&left, &right);
    control.receiveLeftEvent();
    control.receiveLeftEvent();
    EXPECT_EQ(control.State(), 1);
    control.SetState(2);
    EXPECT_EQ(halves(), std::pair(kChecked, kNormal));
    control.UpdateControl();
    EXPECT_EQ(halves(), std::pair(kNormal, kFocus));

    control.DisableControl();
    EXPECT_EQ(halves(), std::pair(kNormal, kDisabled));
    EXPECT_FALSE(left.isEnabled() || right.isEnabled());

    control.SetState(3);
    control.receiveRightEvent();
    EXPECT_EQ(control.State(), 0);
}

} // namespace
