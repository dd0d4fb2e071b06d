#include "online/downloader.h"

#include <cstdio>

namespace {

constexpr int kVersionTimeoutMs = 5000;
constexpr int kFileTimeoutMs = 15000;
constexpr int kRetries = 2;

} // namespace

CDownloader::CDownloader(CPostData query) : mPostData(std::move(query)) {}

void CDownloader::addMirror(const QString& url)
{
    auto* page = new CPHPWebPage(url);
    page->setParent(this);
    connect(page, &CPHPWebPage::timeout, this, &CDownloader::timeout);
    connect(page, &CPHPWebPage::finished, this, &CDownloader::finished);
    connect(page, &CPHPWebPage::unKnownError, this, &CDownloader::error);
    connect(page, &CPHPWebPage::progress, this, &CDownloader::downloadProgress);
    connect(page, &CPHPWebPage::serverStatus, this, &CDownloader::procseeServerStatus);
    mMirrors.append(page);
    mCurrent = 0;
}

void CDownloader::requestVersion()
{
    start(CPostData::kVersion);
}

void CDownloader::requestFile()
{
    start(CPostData::kFile);
}

QNetworkReply* CDownloader::fileReply() const
{
    return current() ? current()->fileReply() : nullptr;
}

QString CDownloader::latestVersion() const
{
    return current() ? current()->serverInfo()->latest : QString();
}

QString CDownloader::releaseNote() const
{
    return current() ? current()->serverInfo()->info : QString();
}

int CDownloader::fileSize() const
{
    return current() ? current()->serverInfo()->size : -1;
}

void CDownloader::timeout(CPostData::ERequest type)
{
    if (retries_++ < kRetries) {
        send(type);
    } else if (type == CPostData::kVersion) {
        ++mCurrent;
        start(type);
    } else {
        emit downloadFailed();
    }
}

void CDownloader::finished(CPostData::ERequest type)
{
    emit downloadFinished(type);
}

void CDownloader::error()
{
    std::printf("download hex happen unknown error.\n");
}

void CDownloader::procseeServerStatus(EServerStatus status)
{
    emit sendServerStatus(status);
}

void CDownloader::downloadProgress(qint64 byteReceived, qint64 byteTotal)
{
    if (mPostData.requestType() == CPostData::kFile)
        emit HexBinaryDownloadProgress(byteReceived, byteTotal);
}

void CDownloader::start(CPostData::ERequest type)
{
    retries_ = 0;
    send(type);
}

void CDownloader::send(CPostData::ERequest type)
{
    if (!current()) {
        std::printf("mirror server empty.\n");
        emit downloadFailed();
        return;
    }
    mPostData.setRequest(type);
    current()->request(mPostData, type == CPostData::kFile ? kFileTimeoutMs : kVersionTimeoutMs);
}
