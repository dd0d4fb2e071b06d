#include "tests/support/qt/gui.h"

#include <QDirIterator>
#include <QImage>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

QSet<QString> pathsNamedIn(const QString& folder)
{
    static const QRegularExpression path(R"(:/(png|background)/[\w/.-]+\.\w+)");
    QSet<QString> paths;
    QDirIterator sources(SOURCE_DIR "/" + folder, {"*.cpp", "*.h", "*.ui", "*.ts"}, QDir::Files,
                         QDirIterator::Subdirectories);
    while (sources.hasNext()) {
        QFile source(sources.next());
        source.open(QIODevice::ReadOnly);
        for (const auto& match : path.globalMatch(QString::fromUtf8(source.readAll())))
            paths << match.captured();
    }
    return paths;
}

TEST(Resources, EveryPathThatASourceOrFormNamesLoads)
{
    QSet<QString> paths;
    for (const char* folder : {"app", "ui", "wizard", "pages", "online", "resources"})
        paths += pathsNamedIn(folder);
    ASSERT_TRUE(paths.contains(":/png/Resources/frame/title.png"));

    for (const QString& path : paths) {
        const bool picture = path.endsWith(".png", Qt::CaseInsensitive);
        EXPECT_TRUE(picture ? !QImage(path).isNull() : QFile::exists(path)) << qPrintable(path);
    }
}

} // namespace
