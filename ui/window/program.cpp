#include "ui/window/program.h"

#include "app/global_cfg.h"
#include "app/logging.h"
#include "ui/window/kiv_main_window.h"
#include "ui/window/kiv_welcome_window.h"

Program::Program() : settings_(GlobalCfg::instance()->productKey)
{
    logProgress(L"main: setted locale codec.\n");
    BindLibraries();
    deviceModel_.attach(&deviceView_);
    models_.registerModel(kiv_app::kDeviceModel, &deviceModel_);
    ApplyStoredLanguage();
    OpenWindows();
}

// However the program ends, core's threads stop before anything that they report to goes.
Program::~Program()
{
    core_.CoreRelease();
}

// Without core the program still runs; it just never finds a controller.
void Program::BindLibraries()
{
    const GlobalCfg* cfg = GlobalCfg::instance();
    kiv_module::PathList libraries;
    kiv_module::scanDllFolder(libraries);
    plugins_.load(cfg->pluginFlag != 0, cfg->crcSeed, kiv_log::Log::instance());
    if (!core_.load(libraries))
        return;
    logProgress(L"main: Loaded core module.\n");
    core_.CoreSetupLog(kiv_log::Log::instance());
    core_.CoreSetup(&KivCoreReceiver::onCoreEvent, kProductId, &plugins_);
}

void Program::ApplyStoredLanguage()
{
    if (settings_.language() != AppSettings::kChinese)
        return;
    KivMainWindow::InstallChinese(&translator_);
    GlobalCfg::instance()->setMountingImages();
}

void Program::OpenWindows()
{
    splash_ = std::make_unique<KivWelcomeWindow>(QPixmap(GlobalCfg::instance()->splashImage));
    splash_->show();
    window_ = std::make_unique<KivMainWindow>(&models_, &core_, &plugins_);
    if (settings_.language() == AppSettings::kChinese)
        window_->Updater().translateToChinese();
    window_->SetTranslator(&translator_);

    QObject::connect(splash_->pushButton_SKIP, &QPushButton::clicked, window_.get(),
                     &KivMainWindow::OnSkip);
    QObject::connect(&deviceView_, &KivDeviceView::FirstConn, splash_.get(),
                     &KivWelcomeWindow::CloseWin);
    QObject::connect(splash_.get(), &KivWelcomeWindow::Closed, window_.get(),
                     &KivMainWindow::OnSplashClosed);
}
