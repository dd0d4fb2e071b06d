#include "online/server_replies.h"

#include <QCryptographicHash>
#include <QDir>
#include <QHash>
#include <QXmlStreamReader>

namespace {

// The texts of the children of an XML document's root element, by name. It builds no tree: on a
// deeply nested reply QDomDocument takes minutes, and then overflows the stack.
class XmlFields {
public:
    bool read(const QByteArray& body)
    {
        QXmlStreamReader xml(QString::fromUtf8(body));
        xml.setNamespaceProcessing(false);
        // Null outside the children, and in a later child of the same name.
        QString* field = nullptr;
        for (int depth = 0; !xml.atEnd(); xml.readNext()) {
            if (xml.isStartElement() && ++depth == kFieldDepth)
                field = addField(xml.qualifiedName().toString());
            else if (xml.isEndElement() && depth-- == kFieldDepth)
                field = nullptr;
            else if (field && xml.isCharacters() && !xml.isWhitespace())
                field->append(xml.text());
        }
        return !xml.hasError();
    }
    QString operator[](const char* name) const { return fields_.value(name); }

private:
    static constexpr int kFieldDepth = 2;

    QString* addField(const QString& name)
    {
        return fields_.contains(name) ? nullptr : &fields_[name];
    }

    QHash<QString, QString> fields_;
};

bool namesFileInsideFolder(const QString& name)
{
    // A NUL would end the path early, after it has been checked.
    if (name.isEmpty() || name.contains(QChar::Null) || QDir::isAbsolutePath(name))
        return false;
    const QString first = QDir::cleanPath(name).section('/', 0, 0);
    return first != "." && first != "..";
}

} // namespace

bool FirmwareInfo::matches(const QByteArray& image) const
{
    const QString announced = md5.trimmed().toLower();
    return size > 0 && image.size() == size &&
           (announced.isEmpty() ||
            announced == QCryptographicHash::hash(image, QCryptographicHash::Md5).toHex());
}

std::optional<InformationReply> parseInformationReply(const QByteArray& body)
{
    XmlFields xml;
    if (!xml.read(body))
        return std::nullopt;
    return InformationReply{.message = xml["msg"],
                            .firmware = {.latest = xml["latest"],
                                         .info = xml["info"],
                                         .size = xml["size"].toInt(),
                                         .md5 = xml["md5"],
                                         .file = xml["file"],
                                         .time = xml["time"],
                                         .user = xml["user"],
                                         .pass = xml["pass"]}};
}

std::optional<ServerInfo> parseVersionAnswer(const QByteArray& body)
{
    XmlFields xml;
    if (!xml.read(body))
        return std::nullopt;
    return ServerInfo{xml["msg"], xml["server"].toInt(), xml["latest"], xml["info"],
                      xml["size"].toInt()};
}

NewsletterList parseNewsletterList(const QByteArray& body)
{
    QStringList lines = QString::fromUtf8(body).remove('\r').split('\n');
    const uint version = lines.takeFirst().toUInt();
    lines.removeIf([](const QString& name) { return !namesFileInsideFolder(name); });
    return {version, lines};
}
