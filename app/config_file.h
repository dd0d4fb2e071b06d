#pragma once

#include "common/byte_io.h"

#include <QString>

#include <optional>
#include <vector>

// A backup of the controller: three big-endian version words, then its EEPROM blocks as they came.
class ConfigFile {
public:
    ConfigFile(int fileVersion, int versionMajor, int versionMinor);

    // After a failure, a file that was there is as it was.
    [[nodiscard]] bool save(const QString& path, Bytes image) const;
    // Nothing unless the file has these versions and a whole image.
    std::optional<std::vector<std::uint8_t>> load(const QString& path) const;

private:
    QByteArray header_;
};
