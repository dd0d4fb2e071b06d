#pragma once

#include "updater/version_checker.h"

#include <string>

class QTranslator;

namespace Brenlo {

// The updater's front: fetches the download links, runs the release check and shows the outcome.
class TOLVAR_EXPORT VersionCheckerUnility : public QObject {
    Q_OBJECT

public:
    // Without gui, a result is printed instead of shown.
    explicit VersionCheckerUnility(bool gui = true, bool showLink = true);

    // Returns at once. A port of 0 or below keeps the URL's own.
    void checkUpdates(const QString& versionUrl, const QString& curSoft, QString curFirm,
                      const QString& linksUrl, const QString& linkKey, int versionPort,
                      int linksPort);
    // From now on, network errors are shown.
    void enableErrorShow();
    void translateToChinese();
    void translateToEnglish();

    VersionChecker mChecker{this};
    static QString mTrNetworkError;
    static QString mTrNetworkErrorTitle;

public slots:
    void showAvailable(const QString& curVer, const QString& softVer, const QString& firmVer);
    void showNetworkError(QNetworkReply::NetworkError code);
    void analysisLinks();

protected:
    static void retranslate();
    void analysisLinkPair(const QString& line);
    static std::wstring trimHead(const std::wstring& text);

private:
    bool mGui;
    bool mShowLink;
    QTranslator* mTranslator;
    bool mErrorShow = false;
    QNetworkAccessManager mManager{this};
    QString mCurSoft;
    QString mCurFirm;
    QString mVersionUrl;
    int mVersionPort = -1;
    QString mLinkKey;
    QMap<QString, QString> mLinks; // language key to download URL, from every list so far
    QString mLink;
};

} // namespace Brenlo
