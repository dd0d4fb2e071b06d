#pragma once

#include <QNetworkReply>

#include <memory>

// Owns the reply that its holder waits for. Letting go silences, aborts and frees it, so the
// answer to a superseded request reaches nobody. Declare it after the manager that made the reply.
struct DropReply {
    void operator()(QNetworkReply* reply) const
    {
        // Aborting reports an error and an end, which nobody is to hear. Blocking all signals would
        // keep the connection open: the reply tells Qt's network thread by one of its own.
        QObject::disconnect(reply, &QNetworkReply::downloadProgress, nullptr, nullptr);
        QObject::disconnect(reply, &QNetworkReply::errorOccurred, nullptr, nullptr);
        QObject::disconnect(reply, &QNetworkReply::finished, nullptr, nullptr);
        reply->abort();
        reply->deleteLater();
    }
};
using PendingReply = std::unique_ptr<QNetworkReply, DropReply>;
