#pragma once

#include <QByteArray>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;
class QUrl;

// "key=value", with the value percent-encoded so that it cannot add fields of its own.
QString formField(const char* key, const QString& value);

// Posts fields joined by "&". The request carries no cookie of an earlier one.
QNetworkReply* postForm(QNetworkAccessManager& manager, const QUrl& url, const QString& form);

void forgetCookies(QNetworkAccessManager& manager);
