#include "tests/support/qt/offscreen_application.h"

#include "tests/support/web/web_server.h"
#include "ui/widgets/theme.h"

OffscreenApplication::OffscreenApplication(int& argc, char** argv, const char* platform)
{
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        qputenv(name, home_.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", platform);
    web::goOffline();

    QApplication::setAttribute(Qt::AA_Use96Dpi);
    application_.emplace(argc, argv);
    applyTheme();
}
