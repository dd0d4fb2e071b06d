#include "ui/widgets/kiv_slider.h"

#include <QPainter>

void KivSlider::paintEvent(QPaintEvent* event)
{
    QSlider::paintEvent(event);
    const int range = maximum() - minimum();
    if (orientation() != Qt::Vertical || minimum() >= 0 || range == 0)
        return;
    const int y = -minimum() * height() / range;
    QPainter painter(this);
    painter.setPen(QPen(Qt::red, 2));
    painter.drawLine(0, y, width(), y);
}
