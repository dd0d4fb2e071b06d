#include "ui/widgets/drop_area.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QSignalSpy>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

QString reportedFor(const QMimeData& dragged)
{
    DropArea area;
    const QSignalSpy dropped(&area, &DropArea::dropFile);
    QDragEnterEvent enter({}, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QDropEvent drop({}, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&area, &enter);
    QApplication::sendEvent(&area, &drop);
    return dropped.value(0).value(0).toString();
}

TEST(DropArea, ReportsAFilesFullPathThoughItsUrlComesAsTextToo)
{
    QMimeData dragged;
    dragged.setText("file:///home/pilot/new%20firmware.hex");
    dragged.setUrls({QUrl("file:///home/pilot/new%20firmware.hex")});
    EXPECT_EQ(reportedFor(dragged), "/home/pilot/new firmware.hex");

    dragged.setUrls(QList<QUrl>(40, QUrl("file:///a.hex")));
    EXPECT_EQ(reportedFor(dragged).split('\n'), QStringList(32, "/a.hex"));
}

TEST(DropArea, ReportsPlainTextUnchanged)
{
    QMimeData dragged;
    dragged.setText("/tmp/<b>.hex");
    EXPECT_EQ(reportedFor(dragged), "/tmp/<b>.hex");
}

} // namespace
