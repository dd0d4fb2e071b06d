#include "ui/widgets/kiv_push_button.h"

#include <QPainter>

namespace {
constexpr qreal kDimmedOpacity = 0.4;
constexpr int kTextMargin = 3;
} // namespace

KivPushButton::KivPushButton(QWidget* parent) : QPushButton(parent)
{
    setAttribute(Qt::WA_Hover);
    connect(this, &QPushButton::toggled, this, &KivPushButton::checkStateChanged);
}

void KivPushButton::ClearPixmaps()
{
    usesPictures_ = false;
    normal_ = focus_ = press_ = disabled_ = checked_ = QPixmap();
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    SetCheckedState(true);
    // A button that was checked already has not toggled.
    checkStateChanged(isChecked());
}

QSize KivPushButton::sizeHint() const
{
    if (!usesPictures_ || normal_.isNull())
        return QPushButton::sizeHint();
    if (text().isEmpty())
        return normal_.size();
    const QSize caption = fontMetrics().size(0, text()) + QSize(2 * kTextMargin, 0);
    if (textBeside_)
        return {normal_.width() + caption.width(), normal_.height()};
    return {std::max(normal_.width(), caption.width()), normal_.height() + caption.height()};
}

void KivPushButton::checkStateChanged(bool checked)
{
    if (!usesPictures_)
        setText(checked ? tr("NORM") : tr("REV"));
}

const QPixmap& KivPushButton::currentPicture() const
{
    const QPixmap& resting = isEnabled() && underMouse() ? focus_ : normal_;
    // The picture of a checkable button tells a servo's direction, so nothing may cover it.
    if (isCheckable())
        return isChecked() ? checked_ : resting;
    if (!isEnabled())
        return disabled_.isNull() ? normal_ : disabled_;
    return isDown() ? press_ : resting;
}

void KivPushButton::paintEvent(QPaintEvent* event)
{
    if (!usesPictures_) {
        QPushButton::paintEvent(event);
        return;
    }
    QPainter painter(this);
    if (isCheckable() && !isEnabled())
        painter.setOpacity(kDimmedOpacity);

    const QPixmap& picture = currentPicture();
    painter.drawPixmap(textBeside_ ? 0 : width() / 2 - picture.width() / 2, 0, picture);

    QRect textArea = rect();
    if (!textBeside_)
        textArea.setTop(picture.height());
    else if (!picture.isNull())
        textArea.setRect(picture.width(), 0, width() - picture.width(), picture.height());
    painter.setOpacity(1);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(textArea, Qt::AlignCenter, text());
}
