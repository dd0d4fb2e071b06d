#include "ui/widgets/kiv_double_spin_box.h"
#include "ui/widgets/kiv_slider.h"
#include "ui/widgets/kiv_slider_style.h"
#include "ui/widgets/kiv_spin_box.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr QRgb kZeroMark = 0xffff0000;
constexpr QRgb kCentredHandle = 0xff2fae5d;

template <class SpinBox>
void expectOnlyAFreshReturnConfirms()
{
    SpinBox box;
    const QSignalSpy edited(&box, &SpinBox::edited);
    QTest::keyClick(&box, Qt::Key_Up);
    for (const Qt::Key held : {Qt::Key_Up, Qt::Key_Return}) {
        QKeyEvent repeat(QEvent::KeyPress, held, Qt::NoModifier, {}, true);
        QApplication::sendEvent(&box, &repeat);
    }
    EXPECT_EQ(box.value(), 1);
    EXPECT_EQ(edited.count(), 0);
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClick(&box, Qt::Key_Enter);
    EXPECT_EQ(edited.count(), 2);
}

bool showsColour(QWidget& widget, QRgb colour)
{
    const QImage image = widget.grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour)
                return true;
    return false;
}

TEST(SpinBoxes, ConfirmOnReturnAndIgnoreHeldKeys)
{
    expectOnlyAFreshReturnConfirms<KivSpinBox>();
    expectOnlyAFreshReturnConfirms<KivDoubleSpinBox>();
}

TEST(KivSpinBox, TellsTheUsersChangesFromThePrograms)
{
    KivSpinBox box;
    const QSignalSpy modified(&box, &KivSpinBox::manualModify);
    box.setValue(5);
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(modified.count(), 0);

    QTest::keyClick(&box, Qt::Key_Up);
    QWheelEvent wheel({}, {}, {}, {0, 120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&box, &wheel);
    EXPECT_EQ(modified.count(), 2);
    EXPECT_EQ(box.value(), 7);
}

TEST(KivSlider, MarksZeroOnlyInARangeThatReachesBelowIt)
{
    KivSlider slider;
    slider.resize(20, 100);
    slider.setRange(0, 100);
    EXPECT_FALSE(showsColour(slider, kZeroMark));
    slider.setRange(-100, 100);
    EXPECT_EQ(slider.grab().toImage().pixel(1, 50), kZeroMark);
}

TEST(KivSliderStyle, MarksZeroAndACentredStickUnlessItsFlagsSayNot)
{
    const struct {
        int flags, value;
        bool centred;
    } cases[] = {{0, 19, true}, {0, -19, true}, {0, 20, false}, {0, -20, false}, {1, 0, false}};
    for (const auto& [flags, value, centred] : cases) {
        SCOPED_TRACE(value);
        KivSliderStyle style(flags, flags);
        QSlider slider(Qt::Horizontal);
        slider.setStyle(&style);
        slider.setRange(-1000, 1000);
        slider.setTickPosition(QSlider::TicksBelow);
        slider.setTickInterval(500);
        slider.setValue(value);
        EXPECT_EQ(showsColour(slider, kCentredHandle), centred);
        EXPECT_EQ(showsColour(slider, kZeroMark), flags == 0);
    }
}

} // namespace
