#include "online/server_replies.h"
#include "tests/fuzz/require.h"
#include "updater/list_parsers.h"

#include <QCryptographicHash>
#include <QRegularExpression>

#include <fuzzer/FuzzedDataProvider.h>

#include <filesystem>

namespace {

QByteArray anyText(FuzzedDataProvider& input)
{
    return QByteArray::fromStdString(input.ConsumeRandomLengthString(40));
}

// Qt's own parsing gives the fuzzer no guidance, so the input is read as a recipe of the formats'
// words. One word may be repeated, for bodies far longer than the input.
QByteArray compose(FuzzedDataProvider& input)
{
    static const QByteArrayList kWords =
        QByteArray("<r>|</r>|<size>|</size>|<md5>|</md5>|<info>|</info>|<server>|</server>|<a/>|"
                   "<![CDATA[|]]>|<!--|-->|&amp;|&#0;|&e;|<!DOCTYPE r [|<!ENTITY e '|'>|]>|"
                   "<?xml version='1.0' encoding='UTF-16'?>|-|1|4294967296|\n|\r| |\t|#|%|"
                   "/|\\|.|..|../|:|~|a|\xEF\xBB\xBF|\xC0\xAF|\xF0\x9F\x9A\x81")
            .split('|');
    QByteArray body;
    const auto longAt = input.ConsumeIntegral<std::uint16_t>();
    for (int part = 1; input.remaining_bytes() > 0; ++part) {
        const auto choice = input.ConsumeIntegralInRange<qsizetype>(0, kWords.size());
        const QByteArray word = choice < kWords.size() ? kWords[choice] : anyText(input);
        body += word.repeated(part == longAt ? input.ConsumeIntegral<std::uint16_t>() : 1);
    }
    return body;
}

void checkNewsletterList(const QByteArray& body)
{
    for (const QString& name : parseNewsletterList(body).files) {
        // As the kernel would take it: up to the first NUL, and with no help from Qt.
        const auto path = std::filesystem::path("/program/newsletter") / name.toUtf8().constData();
        const std::string place = path.lexically_normal();
        require(place.starts_with("/program/newsletter/") && place != "/program/newsletter/",
                "no newsletter name leaves its folder");
    }
}

void checkXml(const QByteArray& body)
{
    const auto information = parseInformationReply(body);
    const auto answer = parseVersionAnswer(body);
    require(information.has_value() == answer.has_value(), "both agree on what is well-formed");
    if (!information)
        return;
    require(!information->firmware.matches({}), "an empty image is never the announced one");
    require(!parseInformationReply(body.left(body.indexOf('>'))), "a cut-off reply is refused");
}

void checkAnnouncement(const QByteArray& image, const QString& note)
{
    const QByteArray md5 = QCryptographicHash::hash(image, QCryptographicHash::Md5).toHex();
    const auto reply = parseInformationReply("<r><info>" + note.toHtmlEscaped().toUtf8() +
                                             "</info><size>" + QByteArray::number(image.size()) +
                                             "</size><md5>" + md5.toUpper() + "</md5></r>");
    // XML has no room for most control characters.
    if (!reply || image.isEmpty())
        return;
    QByteArray tampered = image;
    tampered.back() = static_cast<char>(~image.back());
    require(reply->firmware.matches(image), "the announced image is taken, whatever the note says");
    require(!reply->firmware.matches(tampered) && !reply->firmware.matches(image + '\0'),
            "no other image is taken");
}

void checkLists(const QByteArray& body)
{
    static const QRegularExpression kVersions("^[^#%]*#?([^%]*)%[^#%]*#?([^%]*)%[^%]*$");
    static const QRegularExpression kLink(R"(^[ \t-\r]*([^ \t-\r]*)[ \t-\r]*([\s\S]*)$)");
    const QStringList lines = Brenlo::completeLines(body);
    require(lines.size() == body.count('\n'), "only lines with an end count");
    for (const QString& line : lines) {
        const auto versions = Brenlo::parseVersionLine(line);
        const Brenlo::LinkPair link = Brenlo::parseLinkLine(line);
        // The patterns backtrack too much for more, and Qt's conversions drop a byte order mark.
        if (line.size() > 100 || line.contains(QChar::ByteOrderMark))
            continue;
        const auto tokens = kVersions.match(line);
        require(versions.has_value() == tokens.hasMatch(), "a version line has two tokens");
        require(!versions || (versions->software == tokens.captured(1) &&
                              versions->firmware == tokens.captured(2)),
                "a token runs from its # to its %");
        const auto words = kLink.match(line);
        require(link.key == words.captured(1) && link.url == words.captured(2),
                "a link line is a word and the rest");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const QByteArray note = anyText(input);
    const QByteArray body = compose(input);
    checkXml(body);
    // The lists are read line by line, so more lines would only cost time.
    const QByteArray start = body.left(1000);
    checkNewsletterList(start);
    checkLists(start);
    checkAnnouncement(start, QString::fromUtf8(note));
    return 0;
}
