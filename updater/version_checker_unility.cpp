#include "updater/version_checker_unility.h"

#include "updater/frm_version.h"
#include "updater/http.h"
#include "updater/list_parsers.h"

#include <QMessageBox>
#include <QTranslator>

#include <cstdio>

namespace Brenlo {
namespace {

// Set on a link-list reply, so that a check that began silently also fails silently.
constexpr const char* kShowsErrors = "showsErrors";

} // namespace

QString VersionCheckerUnility::mTrNetworkError;
QString VersionCheckerUnility::mTrNetworkErrorTitle;

VersionCheckerUnility::VersionCheckerUnility(bool gui, bool showLink)
    : mGui(gui), mShowLink(showLink), mTranslator(new QTranslator(this))
{
    std::ignore = mTranslator->load(":/main/brenlo_zh.qm");
    retranslate();
    connect(&mChecker, &VersionChecker::available, this, &VersionCheckerUnility::showAvailable);
}

void VersionCheckerUnility::checkUpdates(const QString& versionUrl, const QString& curSoft,
                                         QString curFirm, const QString& linksUrl,
                                         const QString& linkKey, int versionPort, int linksPort)
{
    mVersionPort = versionPort;
    mVersionUrl = versionUrl;
    mCurSoft = curSoft;
    mCurFirm = std::move(curFirm);
    mLinkKey = linkKey;
    QNetworkReply* reply = mManager.get(requestFor(linksUrl, linksPort));
    reply_limits::stopBeyond(reply, reply_limits::kList);
    reply->setProperty(kShowsErrors, mErrorShow);
    connect(reply, &QNetworkReply::finished, this, &VersionCheckerUnility::analysisLinks);
}

void VersionCheckerUnility::enableErrorShow()
{
    if (!std::exchange(mErrorShow, true))
        connect(&mChecker, &VersionChecker::error, this, &VersionCheckerUnility::showNetworkError);
}

void VersionCheckerUnility::translateToChinese()
{
    // Installed twice, it would have to be removed twice.
    QCoreApplication::removeTranslator(mTranslator);
    QCoreApplication::installTranslator(mTranslator);
    retranslate();
}

void VersionCheckerUnility::translateToEnglish()
{
    QCoreApplication::removeTranslator(mTranslator);
    retranslate();
}

void VersionCheckerUnility::showAvailable(const QString& curVer, const QString& softVer,
                                          const QString& firmVer)
{
    if (!mGui) {
        // Not the wide stream: it goes mute once anything narrow has been printed.
        std::printf("Current Firmware :%s\nLatest Software  :%s\nLatest Firmware  :%s\n",
                    qUtf8Printable(curVer), qUtf8Printable(softVer), qUtf8Printable(firmVer));
        return;
    }
    frmVersion dialog(nullptr);
    dialog.mShowLink = mShowLink;
    dialog.setLink(mLink);
    dialog.setVersions(mChecker.querySoft(), mChecker.queryFirm(), curVer, softVer, firmVer);
    dialog.exec();
}

void VersionCheckerUnility::showNetworkError(QNetworkReply::NetworkError code)
{
    QMessageBox::warning(nullptr, mTrNetworkErrorTitle, mTrNetworkError + QString::number(code));
}

void VersionCheckerUnility::analysisLinks()
{
    const FinishedReply reply(qobject_cast<QNetworkReply*>(sender()));
    if (!reply)
        return;
    if (const auto failure = reply_limits::failureOf(*reply); failure != QNetworkReply::NoError) {
        if (reply->property(kShowsErrors).toBool())
            showNetworkError(failure);
        return;
    }
    for (const QString& line : completeLines(reply->readAll()))
        analysisLinkPair(line);
    if (mLinks.isEmpty())
        showNetworkError(QNetworkReply::NoError);
    else
        mLink = mLinks.value(mLinkKey, mLinks.first());
    mChecker.refresh(mVersionUrl, mCurSoft, mCurFirm, mVersionPort);
}

void VersionCheckerUnility::retranslate()
{
    mTrNetworkError = QCoreApplication::translate("VersionCheckerUnility",
                                                  "Can't connect to server!\nNetwork Error:");
    mTrNetworkErrorTitle = QCoreApplication::translate("VersionCheckerUnility", "Network Error");
}

void VersionCheckerUnility::analysisLinkPair(const QString& line)
{
    const LinkPair pair = parseLinkLine(line);
    mLinks[pair.key] = pair.url;
}

std::wstring VersionCheckerUnility::trimHead(const std::wstring& text)
{
    return withoutLeadingSpace(text);
}

} // namespace Brenlo
