#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>

// What the servers answer, and how it is read. The bytes are untrusted.

// The firmware that belongs to a software version. Show its texts as plain text only.
struct FirmwareInfo {
    QString latest;
    QString info; // the release note
    int size = 0; // bytes
    QString md5;  // hexadecimal, or empty
    QString file;
    QString time;
    QString user;
    QString pass;

    // Whether this is the announced image: by its size and, where one was given, its MD5.
    bool matches(const QByteArray& image) const;
};

struct InformationReply {
    QString message;
    FirmwareInfo firmware;
};

// Nothing unless the body is well-formed XML. Missing elements read as empty or 0.
std::optional<InformationReply> parseInformationReply(const QByteArray& body);

// A mirror's answer to a version query.
struct ServerInfo {
    QString msg;
    int server = 0; // 0: not in service
    QString latest;
    QString info; // the release note
    int size = 0;
};

// Nothing unless the body is well-formed XML.
std::optional<ServerInfo> parseVersionAnswer(const QByteArray& body);

struct NewsletterList {
    uint version = 0;
    QStringList files; // only names that stay inside the newsletter folder
};

// A first line that is no number reads as version 0.
NewsletterList parseNewsletterList(const QByteArray& body);
