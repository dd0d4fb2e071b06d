#include "ui/widgets/kiv_slider_style.h"

#include <QPainter>
#include <QStyleOptionSlider>

namespace {

constexpr int kCentreTolerance = 19;
constexpr int kEndTickLength = 4;
constexpr int kTickLength = 3;
constexpr int kMinimumTickGap = 3;

int tickInterval(const QStyleOptionSlider& slider, int span)
{
    if (slider.tickInterval > 0)
        return slider.tickInterval;
    const int gap = QStyle::sliderPositionFromValue(slider.minimum, slider.maximum,
                                                    slider.minimum + slider.singleStep, span);
    return std::max(1, gap < kMinimumTickGap ? slider.pageStep : slider.singleStep);
}

// Swaps the axes for a vertical slider, so that both kinds are drawn as a horizontal one.
QRect layFlat(const QStyleOptionSlider& slider, const QRect& area, QPainter& painter)
{
    painter.translate(area.topLeft());
    if (slider.orientation == Qt::Horizontal)
        return {{}, area.size()};
    painter.setTransform(QTransform(0, 1, 1, 0, 0, 0), true);
    return {{}, area.size().transposed()};
}

void drawPart(const QStyleOptionSlider& slider, const QRect& area, const char* picture,
              QPainter& painter)
{
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(layFlat(slider, area, painter), QPixmap(picture));
    painter.restore();
}

} // namespace

KivSliderStyle::KivSliderStyle(int zeroTickFlag, int handleFlag)
    : QProxyStyle("Fusion"), marksZero_(zeroTickFlag == 0), marksCentredHandle_(handleFlag == 0)
{}

void KivSliderStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                        QPainter* painter, const QWidget* widget) const
{
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_Slider || !slider) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    if (slider->subControls & SC_SliderTickmarks)
        drawTicks(*slider, *painter, widget);
    if (slider->subControls & SC_SliderGroove)
        drawPart(*slider, subControlRect(CC_Slider, slider, SC_SliderGroove, widget),
                 ":/png/Resources/slider_groove.png", *painter);
    if (slider->subControls & SC_SliderHandle) {
        const bool centred =
            marksCentredHandle_ && std::abs(slider->sliderValue) <= kCentreTolerance;
        drawPart(*slider, subControlRect(CC_Slider, slider, SC_SliderHandle, widget),
                 centred ? ":/png/Resources/slider_center.png"
                         : ":/png/Resources/slider_handler.png",
                 *painter);
    }
}

void KivSliderStyle::drawTicks(const QStyleOptionSlider& slider, QPainter& painter,
                               const QWidget* widget) const
{
    const int span = pixelMetric(PM_SliderSpaceAvailable, &slider, widget);
    const int margin = pixelMetric(PM_SliderLength, &slider, widget) / 2;
    const int interval = tickInterval(slider, span);
    painter.save();
    const int bottom = layFlat(slider, slider.rect, painter).bottom();
    for (qint64 value = slider.minimum; value <= slider.maximum; value += interval) {
        const bool atEnd = value == slider.minimum || value == slider.maximum;
        const int reach = (atEnd ? kEndTickLength : kTickLength) - 1;
        const int x = margin + sliderPositionFromValue(slider.minimum, slider.maximum, int(value),
                                                       span, slider.upsideDown);
        painter.setPen(value == 0 && marksZero_ ? QPen(Qt::red, 3) : QPen(Qt::black));
        if (slider.tickPosition & QSlider::TicksAbove)
            painter.drawLine(x, 0, x, reach);
        if (slider.tickPosition & QSlider::TicksBelow)
            painter.drawLine(x, bottom - reach, x, bottom);
    }
    painter.restore();
}
