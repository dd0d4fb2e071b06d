#include "online/http_form.h"

#include "common/reply_limits.h"

#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QUrl>

QString formField(const char* key, const QString& value)
{
    return QString::fromLatin1(key + ('=' + QUrl::toPercentEncoding(value)));
}

QNetworkReply* postForm(QNetworkAccessManager& manager, const QUrl& url, const QString& form)
{
    QNetworkRequest request = reply_limits::request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    forgetCookies(manager);
    return manager.post(request, form.toUtf8());
}

void forgetCookies(QNetworkAccessManager& manager)
{
    manager.setCookieJar(new QNetworkCookieJar);
}
