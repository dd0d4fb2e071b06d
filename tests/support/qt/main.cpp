#include "tests/support/web/web_server.h"
#include "ui/widgets/theme.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The main of every test program that needs Qt: no display, no network, and settings of its own.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);

    const QTemporaryDir home;
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        qputenv(name, home.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    web::goOffline();

    QApplication::setAttribute(Qt::AA_Use96Dpi);
    const QApplication application(argc, argv);
    applyTheme();
    return RUN_ALL_TESTS();
}
