#pragma once

#include "common/export.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace Brenlo {

// Posts forms, and keeps the cookies that it is given for its later requests.
class TOLVAR_EXPORT Network : public QObject {
    Q_OBJECT

public:
    Network();

    // A port of 0 or below keeps the URL's own.
    void requestRemoteServer(const QString& url, const QByteArray& body, int port);
    // Disconnects every receiver. Requests in flight still finish.
    void stop();
    static bool isNetworkReplySuccess(QNetworkReply::NetworkError code);

signals:
    // For every request, after requestError() if it failed.
    void requestCompleted(QByteArray& result, QNetworkReply::NetworkError err);
    void requestError(QNetworkReply::NetworkError code);

public slots:
    void replyFinished();
    void replyError(QNetworkReply::NetworkError code);

private:
    QNetworkAccessManager mManager{this};
};

// A developer's probe: posts a sample form to a test page and prints both directions.
class TOLVAR_EXPORT NetworkTest : public QObject {
    Q_OBJECT

public:
    NetworkTest();

    void doRequest(Network* network);

public slots:
    void readData(QByteArray& result, QNetworkReply::NetworkError err);
};

} // namespace Brenlo
