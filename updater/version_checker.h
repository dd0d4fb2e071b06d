#pragma once

#include "common/export.h"

#include <QMap>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace Brenlo {

// Fetches the release list and compares it with the running versions. Any difference counts.
class TOLVAR_EXPORT VersionChecker : public QObject {
    Q_OBJECT

public:
    explicit VersionChecker(QObject* parent = nullptr);

    // A port of 0 or below keeps the URL's own.
    void refresh(const QString& url, const QString& curSoft, QString curFirm, int port);
    // Reports every list, also one in which nothing differs.
    void enableNotify(bool notify);
    const QString& querySoft() const { return mCurSoft; }
    const QString& queryFirm() const { return mCurFirm; }

signals:
    // curVer is the firmware that the list pairs with the running software; the others are the
    // latest release.
    void available(const QString& curVer, const QString& softVer, const QString& firmVer);
    void error(QNetworkReply::NetworkError code);

public slots:
    void replyFinished();
    void replyError(QNetworkReply::NetworkError code);

protected:
    void addVersionPair(const QString& line);

private:
    bool differs() const;

    QMap<QString, QString> mVersions; // software to firmware, from every list so far
    QNetworkAccessManager mManager{this};
    QString mLatestSoft;
    QString mLatestFirm;
    bool mFirstPair = false;
    QString mCurSoft;
    QString mCurFirm;
    bool mNotify = false;
};

} // namespace Brenlo
