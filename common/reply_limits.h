#pragma once

#include <QNetworkReply>

// What a server's reply may do to the program. None sends it on to another address, which could be
// any host, one on the pilot's own network included.
namespace ReplyLimits {

// A request whose reply is handed over as it comes, a redirect included.
inline QNetworkRequest request(const QUrl& url)
{
    QNetworkRequest built(url);
    built.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::ManualRedirectPolicy);
    return built;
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

} // namespace ReplyLimits
