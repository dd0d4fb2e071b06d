#include "app/config_file.h"

#include "app/epprom_model.h"

#include <QDataStream>
#include <QFile>
#include <QSaveFile>

namespace {

constexpr qsizetype kImageSize =
    kiv_app::EppromModel::kBlockCount * kiv_app::EppromModel::kBlockSize;

} // namespace

ConfigFile::ConfigFile(int fileVersion, int versionMajor, int versionMinor)
{
    QDataStream out(&header_, QIODevice::WriteOnly);
    out << fileVersion << versionMajor << versionMinor;
}

bool ConfigFile::save(const QString& path, Bytes image) const
{
    const QByteArray content = header_ + QByteArrayView(image).toByteArray();
    QSaveFile file(path);
    // commit() alone overlooks a failure to write out its buffer, and would keep half a file.
    return std::ssize(image) == kImageSize && file.open(QIODevice::WriteOnly) &&
           file.write(content) == content.size() && file.flush() && file.commit();
}

// What follows the image is ignored: older exports kept the tail of the file they overwrote.
std::optional<std::vector<std::uint8_t>> ConfigFile::load(const QString& path) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.read(header_.size()) != header_)
        return std::nullopt;
    const QByteArray image = file.read(kImageSize);
    if (image.size() != kImageSize)
        return std::nullopt;
    return std::vector<std::uint8_t>(image.begin(), image.end());
}
