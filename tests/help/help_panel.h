#pragma once

#include "tests/support/window/window_rig.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsView>
#include <QTextEdit>

// The real window, with an eye on its help panel.
class HelpPanelTest : public WindowTest {
protected:
    QTextEdit* textBox() const { return find<QTextEdit>("HELP_INFORMATION"); }
    QGraphicsScene* scene() const { return find<QGraphicsView>("GV_SAMPLE")->scene(); }
    QWidget* pageViewport() const { return find<QGraphicsView>("GV_PAGE")->viewport(); }

    // Where a point of one of the page's widgets lies in the page's viewport.
    QPoint inViewport(const QWidget* widget, QPoint point) const
    {
        const QGraphicsProxyWidget* proxy = widget->window()->graphicsProxyWidget();
        const QPointF inScene = proxy->mapToScene(widget->mapTo(widget->window(), point));
        return find<QGraphicsView>("GV_PAGE")->mapFromScene(inScene);
    }

    bool comesToSay(const QString& words) const
    {
        return waitUntil([&] { return textBox()->toPlainText().contains(words); });
    }

    // Resource paths, from the bottom up.
    bool comesToShow(const QStringList& paths) const
    {
        QList<QImage> expected;
        for (const QString& path : paths)
            expected << QPixmap(path).toImage();
        return waitUntil([&] { return pictures() == expected; });
    }

private:
    QList<QImage> pictures() const
    {
        QList<QImage> shown;
        for (QGraphicsItem* item : scene()->items(Qt::AscendingOrder)) {
            const QPixmap pixmap = qgraphicsitem_cast<QGraphicsPixmapItem*>(item)->pixmap();
            if (!pixmap.isNull())
                shown << pixmap.toImage();
        }
        return shown;
    }
};
