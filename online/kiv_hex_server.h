#pragma once

#include "online/kiv_server.h"
#include "online/server_replies.h"

#include <QBuffer>

struct HexFileRequest {
    QString user;
    QString pass;
    QString file;
    qint64 size = 0; // announced, in bytes: the download is stopped beyond it
};

// Downloads a firmware image. Every download that ends, well or badly, is reported as
// finished(kServerDownloadEnded); HasImage() tells which.
class KivHexServer : public KivServer {
    Q_OBJECT

public:
    using KivServer::KivServer;

    void AcquireHexFile(const HexFileRequest& request);
    // Whether the last request succeeded and brought exactly the announced image.
    bool HasImage(const FirmwareInfo& announced) const;
    // The image from its start; empty after a failure. It outlasts Stop(), not the next request.
    QIODevice& ReplyDevice();

private:
    void HandleReply(QNetworkReply* reply) override;
    qint64 ReplyCeiling() const override { return ceiling_; }
    void keep(const QByteArray& image);

    QBuffer image_;
    qint64 ceiling_ = 0;
};
