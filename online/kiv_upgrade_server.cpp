#include "online/kiv_upgrade_server.h"

#include "common/reply_limits.h"
#include "online/http_form.h"

#include <cstdio>

void KivUpgradeServer::RequestInfo(const QString& software)
{
    Post(formField("software", software), port());
}

void KivUpgradeServer::HandleReply(QNetworkReply* reply)
{
    stopTimer();
    // An error page or a redirect may well be XML, but it describes no firmware.
    if (reply_limits::isErrorStatus(*reply))
        emit finished(kServerInfoMalformed);
    else if (reply->error() != QNetworkReply::NoError)
        emit requestTimeout();
    else
        emit finished(ParseInfo(reply->readAll(), info_) ? kServerInfoParsed
                                                         : kServerInfoMalformed);
}

bool KivUpgradeServer::ParseInfo(const QByteArray& body, FirmwareInfo& record)
{
    const auto parsed = parseInformationReply(body);
    if (!parsed) {
        std::printf("parse XML failed. \r\n");
        return false;
    }
    message_ = parsed->message;
    record = parsed->firmware;
    std::printf("Error Message: %s\n", qUtf8Printable(message_));
    std::printf("Latest Firmware version: %s\n", qUtf8Printable(record.latest));
    return true;
}
