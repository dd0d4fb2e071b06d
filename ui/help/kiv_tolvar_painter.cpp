#include "ui/help/kiv_tolvar_painter.h"

#include "app/string_resource.h"
#include "ui/help/help_map.h"

#include <QGraphicsScene>
#include <QLabel>
#include <QTextEdit>

using namespace Qt::StringLiterals;

KivTolvarPainter::KivTolvarPainter(TopicType type, QLabel* title, QTextEdit* textBox,
                                   QGraphicsScene* scene)
    : type_(type), title_(title), textBox_(textBox), scene_(scene)
{}

void KivTolvarPainter::SetElement(const QDomElement& topic, QWidget* page, QWidget* widget)
{
    if (topic == topic_ && page == page_ && widget == widget_)
        return;
    stale_ = stale_ || topic != topic_;
    topic_ = topic;
    page_ = page;
    widget_ = widget;
    const bool ours = topic.attribute(u"type"_s).toInt() == static_cast<int>(type_);
    control_ = ours ? FindControl(page->objectName(), widget->objectName()) : QDomElement();
    const QDomElement context = topic.firstChildElement(u"context"_s);
    textKey_ = context.isNull() ? std::nullopt : std::optional(context.text().toInt());
    shownText_.reset();
}

void KivTolvarPainter::Show()
{
    if (std::exchange(stale_, false))
        Clear();
    if (control_.isNull())
        return;
    ShowTitle();
    ShowContext();
    Draw(control_);
}

QDomElement KivTolvarPainter::FindControl(const QString& pageName, const QString& widgetName) const
{
    return ControlOf(topic_, pageName, widgetName);
}

void KivTolvarPainter::ShowTitle() const
{
    if (!title_)
        return;
    if (const QDomElement title = topic_.firstChildElement(u"title"_s); !title.isNull())
        title_->setText(title.text());
}

// Setting the same text again would also scroll it back to the top.
void KivTolvarPainter::ShowContext()
{
    if (!textKey_)
        return;
    const QString text = StringResource::instance()->helpText(*textKey_);
    if (shownText_ == text)
        return;
    shownText_ = text;
    if (textBox_->toPlainText() != text)
        textBox_->setPlainText(text);
}

QPixmap KivTolvarPainter::PixmapOf(const QDomElement& image)
{
    return {StringResource::instance()->picturePath(image.text())};
}

KivTolvarPainter::Picture KivTolvarPainter::AddPicture(const QPixmap& pixmap, qreal z) const
{
    Picture item(scene_->addPixmap(pixmap));
    const QPoint half(pixmap.width() / 2, pixmap.height() / 2);
    item->setPos(QPointF(scene_->width() / 2, scene_->height() / 2) - half);
    item->setTransformOriginPoint(item->boundingRect().center());
    item->setTransformationMode(Qt::SmoothTransformation);
    item->setZValue(z);
    return item;
}
