#pragma once

#include "common/pending_reply.h"

#include <QNetworkAccessManager>
#include <QTimer>

// What KivServer::finished carries, except for the newsletter, which sends its version number.
enum ServerResultCode : uint {
    kServerInfoParsed = 8507,
    kServerInfoMalformed = 8508,
    kServerDownloadEnded = 8518,
};

// One HTTP exchange at a time, watched by a tick timer. A new request supersedes the pending one.
class KivServer : public QObject {
    Q_OBJECT

public:
    explicit KivServer(QObject* parent = nullptr);

    void SetUrl(const QString& url) { url_ = url; }
    // -1 keeps the URL's own port.
    void SetPort(int port) { port_ = port; }
    // Drops the pending request and disconnects every receiver: connect again before the next one.
    void Stop();

signals:
    void finished(uint code);
    // The request stays pending, so a late answer is still handled.
    void requestTimeout();
    void progress(qint64 done, qint64 total);

protected:
    virtual void Post(const QString& body, int port);
    // The reply is freed afterwards. The timer is still running.
    virtual void HandleReply(QNetworkReply* reply) = 0;
    virtual bool HandleTick(QTimer* timer);
    virtual void Get(int port);
    // The most bytes that the reply of the next request may bring: beyond it, it is stopped, and
    // ends as a failure on the network does.
    virtual qint64 ReplyCeiling() const = 0;

    const QString& url() const { return url_; }
    int port() const { return port_; }
    void stopTimer() { timer_.stop(); }

private:
    void OnReplyFinished();
    void OnDownloadProgress(qint64 done, qint64 total);
    void OnTimeout();

    QUrl urlWithPort(int port) const;
    void watch(QNetworkReply* reply, std::chrono::milliseconds tick);

    QString url_;
    int port_ = -1;
    QNetworkAccessManager manager_{this};
    PendingReply reply_;
    QTimer timer_{this};
    int tickCount_ = 0;
};
