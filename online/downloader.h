#pragma once

#include "online/php_web_page.h"

// Runs a query against a list of mirrors, with three attempts on each. A version query moves on to
// the next mirror; a file query stays with the one that gave the version.
class CDownloader : public QObject {
    Q_OBJECT

public:
    explicit CDownloader(CPostData query = {});

    // Also goes back to the first mirror.
    void addMirror(const QString& url);
    void setPostData(const CPostData& query) { mPostData = query; }
    void requestVersion();
    void requestFile();

    // The current mirror's. With none: null, empty texts and -1.
    QNetworkReply* fileReply() const;
    QString latestVersion() const;
    QString releaseNote() const;
    int fileSize() const;

signals:
    void downloadFinished(CPostData::ERequest type);
    void downloadFailed();
    void sendServerStatus(EServerStatus status);
    void HexBinaryDownloadProgress(qint64 received, qint64 total);

private:
    void timeout(CPostData::ERequest type);
    void finished(CPostData::ERequest type);
    void error();
    void procseeServerStatus(EServerStatus status);
    void downloadProgress(qint64 byteReceived, qint64 byteTotal);

    CPHPWebPage* current() const { return mMirrors.value(mCurrent); }
    void start(CPostData::ERequest type);
    void send(CPostData::ERequest type);

    QList<CPHPWebPage*> mMirrors; // children
    qsizetype mCurrent = 0;
    CPostData mPostData;
    int retries_ = 0;
};
