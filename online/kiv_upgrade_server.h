#pragma once

#include "common/reply_limits.h"
#include "online/kiv_server.h"
#include "online/server_replies.h"

// Asks which firmware belongs to a software version. A server that answers ends in finished(),
// with kServerInfoParsed or kServerInfoMalformed. A failure on the network, or an answer beyond its
// ceiling, ends in requestTimeout(), as silence does.
class KivUpgradeServer : public KivServer {
    Q_OBJECT

public:
    using KivServer::KivServer;

    void RequestInfo(const QString& software);
    // The last answer that could be read.
    const FirmwareInfo& Info() const { return info_; }

private:
    void HandleReply(QNetworkReply* reply) override;
    qint64 ReplyCeiling() const override { return reply_limits::kList; }
    bool ParseInfo(const QByteArray& body, FirmwareInfo& record);

    QString message_;
    FirmwareInfo info_;
};
