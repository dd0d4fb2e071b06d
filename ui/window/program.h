#pragma once

#include "app/app_settings.h"
#include "app/core_library.h"
#include "app/kiv_core_receiver.h"
#include "app/views.h"
#include "common/plugin_registry.h"

#include <QTranslator>

#include <memory>

class KivMainWindow;
class KivWelcomeWindow;

// Everything that lives while Tolvar runs, started and stopped in the right order. GlobalCfg and
// StringResource must exist first.
class Program {
public:
    Program();
    ~Program();

private:
    void BindLibraries();
    void ApplyStoredLanguage();
    void OpenWindows();

    AppSettings settings_;
    QTranslator translator_;
    kiv_app::ModelRegistry models_;
    KivCoreReceiver receiver_{&models_};
    kiv_module::CoreLibrary core_;
    kiv_module::PluginRegistry plugins_;
    kiv_app::DeviceModel deviceModel_;
    KivDeviceView deviceView_;
    std::unique_ptr<KivWelcomeWindow> splash_;
    std::unique_ptr<KivMainWindow> window_;
};
