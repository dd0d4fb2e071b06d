#include "updater/version_checker.h"

#include "updater/http.h"
#include "updater/list_parsers.h"

#include <utility>

namespace Brenlo {

VersionChecker::VersionChecker(QObject* parent) : QObject(parent) {}

void VersionChecker::refresh(const QString& url, const QString& curSoft, QString curFirm, int port)
{
    mCurSoft = curSoft;
    mCurFirm = std::move(curFirm);
    mFirstPair = true;
    mLatestSoft.clear();
    mLatestFirm.clear();
    QNetworkReply* reply = mManager.get(requestFor(url, port));
    reply_limits::stopBeyond(reply, reply_limits::kList);
    connect(reply, &QNetworkReply::errorOccurred, this, &VersionChecker::replyError);
    connect(reply, &QNetworkReply::finished, this, &VersionChecker::replyFinished);
}

void VersionChecker::enableNotify(bool notify)
{
    mNotify = notify;
}

void VersionChecker::replyFinished()
{
    const FinishedReply reply(qobject_cast<QNetworkReply*>(sender()));
    if (!reply)
        return;
    if (const auto failure = reply_limits::failureOf(*reply); failure != QNetworkReply::NoError) {
        emit error(failure);
        return;
    }
    for (const QString& line : completeLines(reply->readAll()))
        addVersionPair(line);
    if (mNotify || differs())
        emit available(mVersions.value(mCurSoft), mLatestSoft, mLatestFirm);
}

// The error is reported once the reply has finished.
void VersionChecker::replyError(QNetworkReply::NetworkError) {}

void VersionChecker::addVersionPair(const QString& line)
{
    const auto pair = parseVersionLine(line);
    if (!pair)
        return;
    mVersions[pair->software] = pair->firmware;
    if (std::exchange(mFirstPair, false)) {
        mLatestSoft = pair->software;
        mLatestFirm = pair->firmware;
    }
}

bool VersionChecker::differs() const
{
    const bool otherFirmware = mVersions.value(mCurSoft, mCurFirm) != mCurFirm;
    const bool otherRelease =
        !mVersions.isEmpty() && (mCurSoft != mLatestSoft || mCurFirm != mLatestFirm);
    return otherFirmware || otherRelease;
}

} // namespace Brenlo
