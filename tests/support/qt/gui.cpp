#include "tests/support/qt/gui.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QDropEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <malloc.h>

namespace {

bool lacksRoom(const QLabel* label)
{
    if (label->hasScaledContents() || (label->text().isEmpty() && label->pixmap().isNull()))
        return false;
    if (!label->pixmap().isNull())
        return label->pixmap().width() > label->width() ||
               label->pixmap().height() > label->height();
    // The size hint of a label is never below its minimum size, so measure one that has none.
    QLabel probe(label->text());
    probe.setFont(label->font());
    probe.setTextFormat(label->textFormat());
    probe.setWordWrap(label->wordWrap());
    const QSize room = label->contentsRect().size();
    if (label->wordWrap())
        return probe.heightForWidth(room.width()) > room.height();
    return probe.sizeHint().width() > room.width() || probe.sizeHint().height() > room.height() + 2;
}

bool lacksRoom(const QWidget* widget)
{
    const auto textWidth = [widget](const QString& text) {
        return widget->fontMetrics().size(Qt::TextShowMnemonic, text).width();
    };
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return lacksRoom(label);
    if (qobject_cast<const QRadioButton*>(widget) || qobject_cast<const QCheckBox*>(widget))
        return widget->sizeHint().width() > widget->width() + 4;
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return textWidth(button->text()) > button->width();
    if (const auto* box = qobject_cast<const QGroupBox*>(widget))
        return textWidth(box->title()) > box->width();
    if (const auto* field = qobject_cast<const QLineEdit*>(widget))
        return field->isReadOnly() && textWidth(field->text()) > field->width();
    return false;
}

bool sticksOut(const QWidget* widget)
{
    const QWidget* parent = widget->parentWidget();
    const bool scrolls = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
    return !scrolls && !widget->size().isEmpty() && !parent->rect().contains(widget->geometry());
}

} // namespace

bool waitUntil(const std::function<bool()>& condition, std::chrono::seconds limit)
{
    // The simulator changes on a thread of its own, and that wakes no event loop.
    QTimer wakeUp;
    wakeUp.start(2);
    const QDeadlineTimer deadline(limit);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

QWidget* topLevel(const char* className)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->inherits(className))
            return widget;
    }
    throw std::runtime_error(std::string("no ") + className);
}

QStringList clippedWidgets(const QWidget* root)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QStringList clipped;
    for (const QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isWindow() && widget->isVisibleTo(root) &&
            (lacksRoom(widget) || sticksOut(widget)))
            clipped << widget->parentWidget()->objectName() + '/' + widget->objectName();
    }
    return clipped;
}

void dropFile(QWidget* target, const QString& path)
{
    QMimeData dragged;
    dragged.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter({}, Qt::CopyAction, &dragged, Qt::LeftButton, {});
    QDropEvent release({}, Qt::CopyAction, &dragged, Qt::LeftButton, {});
    QCoreApplication::sendEvent(target, &enter);
    QCoreApplication::sendEvent(target, &release);
}

void screenshot(QWidget* widget, const QString& name)
{
    const QString folder = qEnvironmentVariable("TOLVAR_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QCoreApplication::processEvents();
    QDir().mkpath(folder);
    widget->grab().save(folder + '/' + name + ".png");
}

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

long heapBytes()
{
    const auto heap = mallinfo2();
    return static_cast<long>(heap.uordblks + heap.hblkhd);
}
