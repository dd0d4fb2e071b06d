#include "online/kiv_newsletter.h"

#include "common/reply_limits.h"
#include "online/server_replies.h"

void KivNewsletter::RequestVersion()
{
    mode_ = Mode::kVersionList;
    Get(port());
}

void KivNewsletter::RequestContent()
{
    mode_ = Mode::kFile;
    Get(port());
}

bool KivNewsletter::PeekNextFile(QString& name) const
{
    if (files_.isEmpty())
        return false;
    name = files_.first();
    return true;
}

bool KivNewsletter::TakeNextFile(QString& name)
{
    if (!PeekNextFile(name))
        return false;
    files_.removeFirst();
    return true;
}

qint64 KivNewsletter::ReplyCeiling() const
{
    return mode_ == Mode::kFile ? reply_limits::kNewsletterFile : reply_limits::kList;
}

void KivNewsletter::HandleReply(QNetworkReply* reply)
{
    if (reply_limits::failureOf(*reply) != QNetworkReply::NoError)
        return;
    const QByteArray body = reply->readAll();
    if (body.isEmpty())
        return;
    stopTimer();
    if (mode_ == Mode::kFile) {
        emit SignalRecvContext(body);
        return;
    }
    const NewsletterList list = parseNewsletterList(body);
    files_ = list.files;
    emit finished(list.version);
}
