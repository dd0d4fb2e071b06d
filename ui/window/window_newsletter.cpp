#include "app/global_cfg.h"
#include "online/kiv_newsletter_dialog.h"
#include "online/newsletter_folder.h"
#include "ui/window/kiv_main_window.h"

namespace {

constexpr int kNewsletterPort = 8080;
constexpr int kBlinkMs = 500;

void SetTextColour(QWidget* button, const QColor& colour)
{
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, colour);
    button->setPalette(palette);
}

} // namespace

void KivMainWindow::ConnectNewsletter()
{
    using Window = KivMainWindow;
    newsletter_.SetPort(kNewsletterPort);
    newsletterTimer_.setObjectName("newsletterTimer");
    if (!GlobalCfg::instance()->hasNewsletter)
        return;
    connect(&newsletterTimer_, &QTimer::timeout, this, &Window::OnNewlyNewsletter);
    connect(&newsletter_, &KivNewsletter::finished, this, &Window::OnNewsletterVersion);
    connect(&newsletter_, &KivNewsletter::SignalRecvContext, this, &Window::OnNewsletterContext);
    connect(&newsletter_, &KivNewsletter::requestTimeout, this, &Window::OnNewsletterTimeout);
    connect(DTB_NEWSLETTER, &QToolButton::clicked, this, &Window::OnShowNewsletter);
}

void KivMainWindow::RequestNewsletterVersion()
{
    if (!GlobalCfg::instance()->hasNewsletter)
        return;
    newsletter_.SetUrl(GlobalCfg::instance()->newsletterUrl + "getver.php");
    newsletter_.RequestVersion();
}

bool KivMainWindow::RequestNewsletterFile()
{
    QString name;
    if (!newsletter_.PeekNextFile(name))
        return false;
    newsletter_.SetUrl(GlobalCfg::instance()->newsletterUrl + name);
    newsletter_.RequestContent();
    return true;
}

void KivMainWindow::OnNewsletterVersion(uint version)
{
    newsletterVersion_ = version;
    unsigned seen = 0;
    const bool unread = !settings_.newsletterVersion(seen) || seen != version;
    if (unread)
        newsletterTimer_.start(kBlinkMs);
    if (unread || !newsletter_folder::hasPage())
        RequestNewsletterFile();
    else
        DTB_NEWSLETTER->show();
}

// A file that cannot be stored is no reason to go without the others.
void KivMainWindow::OnNewsletterContext(const QByteArray& content)
{
    if (QString name; newsletter_.TakeNextFile(name))
        newsletter_folder::store(name, content);
    if (!RequestNewsletterFile())
        DTB_NEWSLETTER->show();
}

void KivMainWindow::OnNewsletterTimeout()
{
    DTB_NEWSLETTER->setVisible(newsletter_folder::hasPage());
}

void KivMainWindow::OnNewlyNewsletter()
{
    const QColor colour = DTB_NEWSLETTER->palette().color(QPalette::ButtonText);
    if (colour == Qt::green)
        SetTextColour(DTB_NEWSLETTER, Qt::white);
    else if (colour == Qt::white)
        SetTextColour(DTB_NEWSLETTER, Qt::green);
}

void KivMainWindow::OnShowNewsletter()
{
    SetTextColour(DTB_NEWSLETTER, Qt::white);
    // Reading the stored page while offline must not make it count as new again.
    if (newsletterVersion_)
        settings_.setNewsletterVersion(*newsletterVersion_);
    newsletterTimer_.stop();

    KivNewsletterDialog viewer;
    viewer.SetPage(newsletter_folder::pageUrl());
    viewer.exec();
}
