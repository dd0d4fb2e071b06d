#pragma once

#include "ui/window/forms/ui_kiv_splash_screen.h"

#include <QSplashScreen>
#include <QTimer>

// The splash. It goes when a controller has answered, or when the user will not wait for one.
class KivWelcomeWindow : public QSplashScreen, public Ui_KivSplashScreen {
    Q_OBJECT

public:
    explicit KivWelcomeWindow(const QPixmap& pixmap);

public slots:
    void OnDelayTimer();
    void OnClickSkip(bool checked);
    void CloseWin();

signals:
    void Closed();

protected:
    // A click on the picture would otherwise hide it.
    void mousePressEvent(QMouseEvent*) override {}
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowSkipImages();

    QTimer delayTimer_;
};
