#include "ui/window/kiv_welcome_window.h"

#include "app/global_cfg.h"
#include "ui/window/placement.h"

#include <QEvent>

using namespace std::chrono_literals;

namespace {

constexpr auto kSkipDelay = 3000ms;
constexpr auto kCloseDelay = 2000ms;

} // namespace

KivWelcomeWindow::KivWelcomeWindow(const QPixmap& pixmap) : QSplashScreen(pixmap)
{
    setupUi(this);
    if (GlobalCfg::instance()->controllerModel == 3)
        pushButton_SKIP->setGeometry(380, 200, 61, 23);
    ShowSkipImages();
    pushButton_SKIP->hide();
    connect(pushButton_SKIP, &QPushButton::clicked, this, &KivWelcomeWindow::OnClickSkip);
    connect(&delayTimer_, &QTimer::timeout, this, &KivWelcomeWindow::OnDelayTimer);
    centreOnScreen(this);
    delayTimer_.start(kSkipDelay);
}

void KivWelcomeWindow::ShowSkipImages()
{
    const GlobalCfg* cfg = GlobalCfg::instance();
    for (const char* state : {"BgNormal", "BgPress", "BgChecked", "BgDisabled"})
        pushButton_SKIP->setProperty(state, QPixmap(cfg->skipNormalImage));
    pushButton_SKIP->setProperty("BgFocus", QPixmap(cfg->skipFocusImage));
}

void KivWelcomeWindow::OnDelayTimer()
{
    pushButton_SKIP->show();
}

void KivWelcomeWindow::OnClickSkip(bool /*checked*/)
{
    close();
}

void KivWelcomeWindow::CloseWin()
{
    delayTimer_.stop();
    QTimer::singleShot(kCloseDelay, this, &QWidget::close);
}

void KivWelcomeWindow::changeEvent(QEvent* event)
{
    QSplashScreen::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    retranslateUi(this);
    // The main window may hear of the change only after this one.
    GlobalCfg::instance()->setMountingImages();
    ShowSkipImages();
}

void KivWelcomeWindow::closeEvent(QCloseEvent* event)
{
    QSplashScreen::closeEvent(event);
    delayTimer_.stop();
    emit Closed();
}
