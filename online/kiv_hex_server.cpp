#include "online/kiv_hex_server.h"

#include "common/reply_limits.h"
#include "online/http_form.h"

#include <cstdio>

void KivHexServer::AcquireHexFile(const HexFileRequest& request)
{
    keep({});
    ceiling_ = reply_limits::firmwareCeiling(request.size);
    std::printf("[AcquireHexFile]: host : %s\n", qUtf8Printable(url()));
    const QStringList fields{formField("username", request.user),
                             formField("password", request.pass),
                             formField("filename", request.file)};
    Post(fields.join('&'), port());
}

bool KivHexServer::HasImage(const FirmwareInfo& announced) const
{
    return announced.matches(image_.data());
}

QIODevice& KivHexServer::ReplyDevice()
{
    image_.close();
    image_.open(QIODevice::ReadOnly);
    return image_;
}

void KivHexServer::HandleReply(QNetworkReply* reply)
{
    if (reply_limits::failureOf(*reply) == QNetworkReply::NoError)
        keep(reply->readAll());
    stopTimer();
    emit finished(kServerDownloadEnded);
}

void KivHexServer::keep(const QByteArray& image)
{
    image_.close();
    image_.setData(image);
}
