#pragma once

#include "common/pending_reply.h"
#include "online/post_data.h"
#include "online/server_replies.h"

#include <QNetworkAccessManager>
#include <QTimer>

enum EServerStatus : int { kServerUnavailable = 0 };

// One page of the version and upgrade server. A new request supersedes the pending one.
class CPHPWebPage : public QObject {
    Q_OBJECT

public:
    explicit CPHPWebPage(QObject* parent = nullptr);
    explicit CPHPWebPage(const QString& url);

    void request(const CPostData& query, int timeoutMs);
    // Read it while handling finished(kFile); it is closed afterwards.
    QNetworkReply* fileReply() const { return mFileReply.get(); }
    const ServerInfo* serverInfo() const { return &mInfo; }

signals:
    // The attempt failed: no answer in time, a network or HTTP error, or an unreadable answer.
    void timeout(CPostData::ERequest type);
    void finished(CPostData::ERequest type);
    void unKnownError();
    void progress(qint64 received, qint64 total);
    void serverStatus(EServerStatus status);

private:
    void replyFinished();
    void replyError(QNetworkReply::NetworkError code);
    void replyTimeout();
    void receiveReplyProgress(qint64 byteReceived, qint64 byteTotal);

    void handleVersion(const QByteArray& body);
    void handleFile(PendingReply reply);

    QNetworkAccessManager mManager;
    PendingReply mReply;
    QTimer mTimer{this};
    QString mUrl;
    CPostData::ERequest mPending = CPostData::kVersion; // the kind of mReply
    ServerInfo mInfo;
    PendingReply mFileReply;
};
