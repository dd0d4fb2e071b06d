#include "updater/list_parsers.h"

#include <algorithm>

namespace Brenlo {
namespace {

constexpr const wchar_t* kWhiteSpace = L" \t\n\v\f\r";

} // namespace

QStringList completeLines(const QByteArray& body)
{
    QStringList lines = QString::fromUtf8(body).split('\n');
    lines.removeLast();
    return lines;
}

std::optional<VersionPair> parseVersionLine(const QString& line)
{
    // Every "%" ends a token, which began after the first "#" since the one before, or is empty.
    if (line.count('%') != 2)
        return std::nullopt;
    const QStringList pieces = line.split('%');
    return VersionPair{pieces[0].section('#', 1), pieces[1].section('#', 1)};
}

LinkPair parseLinkLine(const QString& line)
{
    const std::wstring text = withoutLeadingSpace(line.toStdWString());
    const size_t keySize = std::min(text.find_first_of(kWhiteSpace), text.size());
    return {QString::fromStdWString(text.substr(0, keySize)),
            QString::fromStdWString(withoutLeadingSpace(text.substr(keySize)))};
}

std::wstring withoutLeadingSpace(const std::wstring& text)
{
    return text.substr(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
}

} // namespace Brenlo
