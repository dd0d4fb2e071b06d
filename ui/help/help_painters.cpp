#include "ui/help/help_painters.h"

#include "ui/help/help_map.h"

#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>

using namespace Qt::StringLiterals;

namespace {

// An item is repainted even when it is given the angle that it has.
template <typename Input>
void TurnWith(const Input* input, QGraphicsItem* picture)
{
    if (input && picture && picture->rotation() != input->value())
        picture->setRotation(input->value());
}

} // namespace

void KivGeneralPainter::Draw(const QDomElement& /*control*/)
{
    if (!picture_)
        picture_ = AddPicture(PixmapOf(Topic().firstChildElement(u"image"_s)), kPictureZ);
}

void KivMountingPainter::Clear()
{
    background_.reset();
    picture_.reset();
    button_ = nullptr;
}

void KivMountingPainter::Draw(const QDomElement& /*control*/)
{
    if (ShowsCheckedButton())
        return;
    const QDomElement images = Topic().firstChildElement(u"images"_s);
    if (!background_)
        background_ = AddPicture(PixmapOf(images.firstChildElement(u"background"_s)), kBackgroundZ);
    for (const QDomElement& control : ControlsOf(Topic())) {
        const auto* button = Page()->findChild<QRadioButton*>(control.text());
        if (button && button->isChecked()) {
            button_ = button;
            return DrawChoice(images, control.attribute(u"value"_s));
        }
    }
}

// A page and its wizard step share their topics, but each has its own buttons.
bool KivMountingPainter::ShowsCheckedButton() const
{
    return button_ && button_->isChecked() && Page()->isAncestorOf(button_);
}

void KivMountingPainter::DrawChoice(const QDomElement& images, const QString& value)
{
    const QList<QDomElement> choices = ElementsFrom(images, u"image"_s);
    const auto image = std::ranges::find_if(
        choices, [&](const QDomElement& choice) { return choice.attribute(u"value"_s) == value; });
    const QPixmap pixmap = image == choices.end() ? QPixmap() : PixmapOf(*image);
    if (picture_)
        picture_->setPixmap(pixmap);
    else
        picture_ = AddPicture(pixmap, kPictureZ);
}

void KivSwashPainter::Draw(const QDomElement& control)
{
    KivMountingPainter::Draw(control);
    const QString rotation = control.attribute(u"rotation"_s);
    if (rotation == u"slider")
        TurnWith(Page()->findChild<QSlider*>(control.text()), PictureItem());
    else if (rotation == u"spinbox")
        TurnWith(Page()->findChild<QSpinBox*>(control.text()), PictureItem());
}
