#include "ui/widgets/picture_button.h"

#include <QBitmap>
#include <QPainter>

void PictureButton::setBackgroundMask(const QPixmap& mask)
{
    mask_ = mask;
    if (!mask.isNull())
        setMask(QBitmap::fromPixmap(mask));
}

void PictureButton::paintEvent(QPaintEvent*)
{
    if (background_.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawPixmap(0, 0, background_);

    const QRect area = background_.rect();
    if (textAlignment_ == kTextLeft)
        painter.drawText(area.adjusted(indent_, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text());
    else if (textAlignment_ == kTextRight)
        painter.drawText(area.translated(-indent_, 0), Qt::AlignRight | Qt::AlignVCenter, text());
    else if (textAlignment_ == kTextCentre)
        painter.drawText(area, Qt::AlignCenter, text());
}
