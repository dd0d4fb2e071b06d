#include "online/newsletter_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

namespace newsletter_folder {
namespace {

constexpr const char* kPage = "index.html";

QDir folder()
{
    QString home = QCoreApplication::applicationDirPath();
    if (!QFileInfo(home).isWritable())
        home = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    return {home + "/newsletter"};
}

} // namespace

QUrl pageUrl()
{
    folder().mkpath(".");
    return QUrl::fromLocalFile(folder().filePath(kPage));
}

bool hasPage()
{
    return folder().exists(kPage);
}

bool contains(const QUrl& file)
{
    const QString root = folder().canonicalPath();
    return !root.isEmpty() &&
           QFileInfo(file.toLocalFile()).canonicalFilePath().startsWith(root + '/');
}

bool store(const QString& name, const QByteArray& content)
{
    QSaveFile file(QDir::cleanPath(folder().filePath(name)));
    // commit() alone overlooks a failure to write out its buffer.
    return QDir().mkpath(QFileInfo(file.fileName()).path()) && file.open(QIODevice::WriteOnly) &&
           file.write(content) == content.size() && file.flush() && file.commit();
}

} // namespace newsletter_folder
