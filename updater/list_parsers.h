#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>
#include <string>

// How the release list and the link list are read. The bytes are untrusted.
namespace Brenlo {

// The lines that a line feed ends. What follows the last one may have been cut off.
QStringList completeLines(const QByteArray& body);

struct VersionPair {
    QString software;
    QString firmware;
};

// "Tolvar #2.4% firmware #5.16%". Nothing unless the line holds exactly two tokens.
std::optional<VersionPair> parseVersionLine(const QString& line);

struct LinkPair {
    QString key;
    QString url; // with whatever white space ends the line
};

// "en http://host/page"
LinkPair parseLinkLine(const QString& line);

std::wstring withoutLeadingSpace(const std::wstring& text);

} // namespace Brenlo
