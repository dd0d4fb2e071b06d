#include "ui/widgets/drop_area.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QUrl>

namespace {

constexpr int kMaximumHeight = 100;
constexpr int kMaximumFiles = 32;

QStringList localPaths(const QMimeData& dropped)
{
    QStringList paths;
    for (const QUrl& url : dropped.urls())
        if (url.isLocalFile() && paths.size() < kMaximumFiles)
            paths << url.toLocalFile();
    return paths;
}

} // namespace

DropArea::DropArea(QWidget* parent) : QLabel(parent)
{
    setMaximumHeight(kMaximumHeight);
    setFrameStyle(int(QFrame::StyledPanel) | QFrame::Sunken);
    setAlignment(Qt::AlignCenter);
    setAcceptDrops(true);
    setAutoFillBackground(true);
    setForegroundRole(QPalette::WindowText);
    clear();
}

void DropArea::clear()
{
    showPrompt(QPalette::Dark);
    emit changed();
}

void DropArea::dragEnterEvent(QDragEnterEvent* event)
{
    showPrompt(QPalette::Highlight);
    event->acceptProposedAction();
    emit changed(event->mimeData());
}

void DropArea::dragMoveEvent(QDragMoveEvent* event)
{
    event->acceptProposedAction();
}

void DropArea::dragLeaveEvent(QDragLeaveEvent* event)
{
    clear();
    event->accept();
}

void DropArea::dropEvent(QDropEvent* event)
{
    showData(*event->mimeData());
    setBackgroundRole(QPalette::Dark);
    event->acceptProposedAction();
    emit dropFile(text());
}

void DropArea::showPrompt(QPalette::ColorRole background)
{
    showText(tr("<drag Hex in here>"));
    setBackgroundRole(background);
}

void DropArea::showData(const QMimeData& dropped)
{
    // Files come first, because a file manager offers their URLs as text too.
    if (const QStringList paths = localPaths(dropped); !paths.isEmpty())
        showText(paths.join('\n'));
    else if (dropped.hasImage())
        setPixmap(QPixmap::fromImage(dropped.imageData().value<QImage>()));
    else if (dropped.hasHtml())
        showText(dropped.html(), Qt::RichText);
    else if (dropped.hasText())
        showText(dropped.text());
    else
        showText(tr("Cannot display data"));
}

void DropArea::showText(const QString& text, Qt::TextFormat format)
{
    setTextFormat(format);
    setText(text);
}
