#include "ui/widgets/kiv_tool_button.h"

#include <QPainter>

KivToolButton::KivToolButton(QWidget* parent) : QToolButton(parent)
{
    setAttribute(Qt::WA_Hover);
}

const QPixmap& KivToolButton::currentPicture() const
{
    if (!isEnabled())
        return disabled_;
    if (isDown())
        return press_;
    return underMouse() ? focus_ : normal_;
}

void KivToolButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, currentPicture());
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(rect(), Qt::AlignCenter, text());
}
