#include "online/php_web_page.h"

#include "common/reply_limits.h"
#include "online/http_form.h"

#include <cstdio>

CPHPWebPage::CPHPWebPage(QObject* parent) : QObject(parent)
{
    connect(&mTimer, &QTimer::timeout, this, &CPHPWebPage::replyTimeout);
}

CPHPWebPage::CPHPWebPage(const QString& url) : CPHPWebPage()
{
    mUrl = url;
}

void CPHPWebPage::request(const CPostData& query, int timeoutMs)
{
    mReply.reset(postForm(mManager, QUrl(mUrl), query.toQuery()));
    mPending = query.requestType();
    // The file goes to the mirror that gave the version, and so its size.
    reply_limits::stopBeyond(mReply.get(), mPending == CPostData::kFile
                                               ? reply_limits::firmwareCeiling(mInfo.size)
                                               : reply_limits::kList);
    connect(mReply.get(), &QNetworkReply::finished, this, &CPHPWebPage::replyFinished);
    connect(mReply.get(), &QNetworkReply::errorOccurred, this, &CPHPWebPage::replyError);
    connect(mReply.get(), &QNetworkReply::downloadProgress, this,
            &CPHPWebPage::receiveReplyProgress);
    mTimer.start(timeoutMs);
}

void CPHPWebPage::replyFinished()
{
    // Both come first, because a receiver may start the next request.
    PendingReply reply = std::move(mReply);
    mTimer.stop();
    if (mPending != CPostData::kVersion && mPending != CPostData::kFile) {
        emit unKnownError();
        std::printf("unknown error.\n");
    } else if (reply_limits::failureOf(*reply) != QNetworkReply::NoError) {
        emit timeout(mPending);
    } else if (mPending == CPostData::kVersion) {
        handleVersion(reply->readAll());
    } else {
        handleFile(std::move(reply));
    }
}

void CPHPWebPage::replyError(QNetworkReply::NetworkError code)
{
    std::printf("error code: %d\n", code);
}

void CPHPWebPage::replyTimeout()
{
    mTimer.stop();
    mReply.reset();
    std::printf("<<<<<<< request %s timeout. >>>>>>>>\n",
                mPending == CPostData::kFile ? "file" : "version");
    emit timeout(mPending);
}

void CPHPWebPage::receiveReplyProgress(qint64 byteReceived, qint64 byteTotal)
{
    emit progress(byteReceived, byteTotal);
}

void CPHPWebPage::handleVersion(const QByteArray& body)
{
    const auto answer = parseVersionAnswer(body);
    if (!answer) {
        std::printf("parse XML failed. ");
        emit timeout(CPostData::kVersion);
        return;
    }
    mInfo.msg = answer->msg;
    mInfo.server = answer->server;
    std::printf("Error Message: %s\nServer Status: %d\n", qUtf8Printable(mInfo.msg), mInfo.server);
    if (mInfo.server == kServerUnavailable) {
        emit serverStatus(kServerUnavailable);
        return;
    }
    mInfo = *answer;
    std::printf("Latest Firmware version: %s\nRelease Note: %s\n\n", qUtf8Printable(mInfo.latest),
                qUtf8Printable(mInfo.info));
    emit finished(CPostData::kVersion);
}

void CPHPWebPage::handleFile(PendingReply reply)
{
    mFileReply = std::move(reply);
    emit finished(CPostData::kFile);
    mFileReply->close();
}
