#include "app/global_cfg.h"
#include "ui/window/kiv_main_window.h"
#include "ui/window/placement.h"

#include <QMouseEvent>

namespace {

void SetImages(KivPushButton* button, const GlobalCfg::ButtonImages& images)
{
    button->setProperty("BgNormal", QPixmap(images.normal));
    button->setProperty("BgPress", QPixmap(images.normal));
    button->setProperty("BgFocus", QPixmap(images.focus));
    button->setProperty("BgDisabled", QPixmap(images.disabled));
}

} // namespace

void KivMainWindow::ApplyStyle()
{
    const GlobalCfg& cfg = *GlobalCfg::instance();
    setWindowFlags(Qt::FramelessWindowHint);
    for (QLabel* label : {label_logo, LCorrect, ControlMode, RateMode, HeadLockGain, EngineMode,
                          FBLStatus, label_3, label_4, label_5, label_6, BusyFlag, ConnectFlag})
        label->setAttribute(Qt::WA_TranslucentBackground);

    lGPSLite->setVisible(cfg.hasGpsLite);
    DTB_NEWSLETTER->setVisible(cfg.hasNewsletter);
    PB_INTERNAL->setVisible(TOLVAR_LOCAL_UPGRADE);
    DTB_QUIB->hide();
    Errors->hide();
    label_logo->setPixmap(QPixmap(cfg.logoImage));
    label_logo->setVisible(cfg.showLogo);
    TitleArea->setStyleSheet(cfg.titleStyle);
    MenuArea->setStyleSheet(cfg.toolbarStyle);
    if (cfg.controllerModel == 3)
        ApplyModel3Skin();
}

void KivMainWindow::ApplyModel3Skin()
{
    const GlobalCfg& cfg = *GlobalCfg::instance();
    DPB_MENU_UP->setGeometry(8, 0, 85, 16);
    GV_MENU->setGeometry(8, 16, 85, 365);
    DPB_MENU_DOWN->setGeometry(8, 381, 85, 15);
    for (QWidget* widget : Widgets{CloseBTN, MinBTN, ConnectFlag, BusyFlag})
        widget->setMinimumSize(16, 16);

    SetImages(DPB_MENU_UP, cfg.scrollUpImages);
    SetImages(DPB_MENU_DOWN, cfg.scrollDownImages);
    SetImages(CloseBTN, cfg.closeImages);
    SetImages(MinBTN, cfg.minimiseImages);
    ConnectFlag->setPixmap(QPixmap(cfg.ledRed));
    BusyFlag->setPixmap(QPixmap(cfg.ledBlueGray));

    GV_MENU->setStyleSheet(cfg.menuPanelStyle);
    MainArea->setStyleSheet(".QWidget {   background-color: rgb(40, 40, 40);   }");
    StatusArea->setStyleSheet(cfg.statusStyle);
    GV_PAGE->setStyleSheet("background-image: url(:/png/Resources/frame/page_background_lrh.PNG);");
}

void KivMainWindow::CenterOnWindow(QWidget* window) const
{
    if (window)
        centreOn({pos(), size()}, window);
}

void KivMainWindow::FitPages()
{
    pageScene_.setSceneRect(GV_PAGE->rect());
    helpScene_.setSceneRect(GV_SAMPLE->rect().adjusted(0, 0, 0, -15));
    for (CAnimationForm* page : AllPages()) {
        if (page->geometry() != GV_PAGE->rect())
            page->setGeometry(GV_PAGE->rect());
    }
}

void KivMainWindow::paintEvent(QPaintEvent* event)
{
    FitPages();
    QFrame::paintEvent(event);
}

void KivMainWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && TitleArea->rect().contains(event->pos()))
        dragOffset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

void KivMainWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (dragOffset_ && event->buttons().testFlag(Qt::LeftButton))
        move(event->globalPosition().toPoint() - *dragOffset_);
}

void KivMainWindow::mouseReleaseEvent(QMouseEvent* /*event*/)
{
    dragOffset_.reset();
}
