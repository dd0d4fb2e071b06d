#include "online/kiv_newsletter_dialog.h"

#include "online/forms/ui_newsletter_dialog.h"
#include "online/newsletter_folder.h"
#include "platform/user.h"

#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>

namespace {

class LocalFileGuard : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void interceptRequest(QWebEngineUrlRequestInfo& request) override
    {
        const QUrl url = request.requestUrl();
        if (url.isLocalFile() && !newsletter_folder::contains(url))
            request.block(true);
    }
};

} // namespace

KivNewsletterDialog::KivNewsletterDialog(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::newsletterDialog>())
{
    // The engine's sandbox does not work for root, and ends the process rather than go without.
    if (platform::runsAsRoot())
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    ui_->setupUi(this);

    QWebEnginePage* page = ui_->webView->page();
    page->setUrlRequestInterceptor(new LocalFileGuard(page));
    page->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    page->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    // Before the first download there is no page, which is no error.
    page->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
}

KivNewsletterDialog::~KivNewsletterDialog() = default;

void KivNewsletterDialog::SetPage(const QUrl& page)
{
    ui_->webView->setUrl(page);
}
