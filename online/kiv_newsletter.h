#pragma once

#include "online/kiv_server.h"

#include <QStringList>

// Fetches the newsletter's version list, reported as finished(version), and then its files.
// A request that fails, brings nothing or brings more than its ceiling ends in requestTimeout().
class KivNewsletter : public KivServer {
    Q_OBJECT

public:
    using KivServer::KivServer;

    void RequestVersion();
    void RequestContent();
    // The names are relative and cannot leave the folder that they are joined to.
    bool PeekNextFile(QString& name) const;
    bool TakeNextFile(QString& name);

signals:
    void SignalRecvContext(const QByteArray& text);

private:
    enum class Mode { kIdle, kVersionList, kFile };

    void HandleReply(QNetworkReply* reply) override;
    qint64 ReplyCeiling() const override;

    Mode mode_ = Mode::kIdle;
    QStringList files_;
};
