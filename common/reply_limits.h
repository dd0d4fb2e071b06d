#pragma once

#include <QNetworkReply>

#include <algorithm>

// What a server's reply may do to the program. None sends it on to another address, which could be
// any host, one on the pilot's own network included. None fills the memory: each kind is stopped
// once it brings more bytes than its ceiling.
namespace reply_limits {

// A transfer counts at most this many blocks of 256 bytes, its loader's commands among them, so no
// larger image can be flashed.
inline constexpr qint64 kFirmwareBlocks = 65'535;
inline constexpr qint64 kFirmwareBlockSize = 256;
inline constexpr qint64 kFirmware = kFirmwareBlocks * kFirmwareBlockSize;
// The information reply, the newsletter's version list, the release list and the link list.
inline constexpr qint64 kList = 1 << 20;
inline constexpr qint64 kNewsletterFile = 16 << 20;

// An image is stopped beyond the size that was announced for it. One announced as 0, or not at
// all, can never be accepted, so it may bring nothing.
inline qint64 firmwareCeiling(qint64 announced)
{
    return std::clamp<qint64>(announced, 0, kFirmware);
}

// A request whose reply is handed over as it comes, a redirect included.
inline QNetworkRequest request(const QUrl& url)
{
    QNetworkRequest built(url);
    built.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::ManualRedirectPolicy);
    return built;
}

// Aborts the reply once it holds more than `ceiling` bytes. It then finishes at once, inside its
// own readyRead(), with OperationCanceledError and nothing left to read. So its holder reads
// nothing before the end, and frees it only by deleteLater().
inline void stopBeyond(QNetworkReply* reply, qint64 ceiling)
{
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, ceiling] {
        if (reply->bytesAvailable() > ceiling)
            reply->abort();
    });
}

// Whether the server answered, but not with what was asked for. Qt reports a redirect, which is
// not followed, as no error.
inline bool isErrorStatus(const QNetworkReply& reply)
{
    constexpr int kFirstRedirect = 300;
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() >= kFirstRedirect;
}

// NoError only for an answer with the thing asked for. A redirect counts as one too many, since
// none is allowed.
inline QNetworkReply::NetworkError failureOf(const QNetworkReply& reply)
{
    if (reply.error() == QNetworkReply::NoError && isErrorStatus(reply))
        return QNetworkReply::TooManyRedirectsError;
    return reply.error();
}

} // namespace reply_limits
