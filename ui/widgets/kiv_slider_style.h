#pragma once

#include <QProxyStyle>

class QStyleOptionSlider;

// Draws a stick monitor's slider from artwork, showing where the centre is and when the stick is
// in it. QWidget::setStyle takes no ownership, so give the style a parent.
class KivSliderStyle : public QProxyStyle {
    Q_OBJECT

public:
    KivSliderStyle() : KivSliderStyle(0, 0) {}
    // A flag of 1 leaves out the red zero tick, or the handle's own picture near zero.
    KivSliderStyle(int zeroTickFlag, int handleFlag);

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;

private:
    void drawTicks(const QStyleOptionSlider& slider, QPainter& painter,
                   const QWidget* widget) const;

    bool marksZero_;
    bool marksCentredHandle_;
};
