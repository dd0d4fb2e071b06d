#pragma once

#include <QFile>

#include <cstdint>
#include <stdexcept>
#include <vector>

inline void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("no such file");
}

inline QByteArray toByteArray(const std::vector<std::uint8_t>& bytes)
{
    return QByteArrayView(bytes).toByteArray();
}

// File version 20110818, for firmware 2.4.
inline const QByteArray kConfigHeader = QByteArray::fromHex("0132DDE2 00000002 00000004");
