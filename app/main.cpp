#include "app/global_cfg.h"
#include "app/instance_guard.h"
#include "app/string_resource.h"
#include "ui/widgets/theme.h"
#include "ui/window/program.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QMessageBox>

#include <clocale>

namespace {

// The web engine would load the graphics driver at every start, which takes some 55 MiB. Only the
// newsletter could use it, and that draws as well without.
std::unique_ptr<QApplication> applicationWithoutOpenGl(int& argc, char** argv)
{
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    qputenv("QT_QUICK_BACKEND", "software");
    // The engine asks for it all the same, and Qt would complain.
    QLoggingCategory::setFilterRules("default.warning=false");
    auto application = std::make_unique<QApplication>(argc, argv);
    QLoggingCategory::setFilterRules({});
    return application;
}

} // namespace

int main(int argc, char** argv)
{
    // The forms have fixed sizes in pixels, so a point must always be the same number of them.
    QApplication::setAttribute(Qt::AA_Use96Dpi);
    const auto application = applicationWithoutOpenGl(argc, argv);
    std::setlocale(LC_ALL, "");
    applyTheme();
    // The desktop tells the program's windows by these, whichever name it was started under.
    QApplication::setApplicationName("Tolvar");
    QApplication::setDesktopFileName("tolvar");
    QApplication::setWindowIcon(QIcon(":/png/Resources/icon.png"));

    GlobalCfg configuration;
    StringResource texts;

    InstanceGuard guard;
    if (!guard.take("ORVOTOLVAR")) {
        QMessageBox::information(nullptr, "Tolvar",
                                 QObject::tr("You can only start an Tolvar Software! \nPID: %1")
                                     .arg(QCoreApplication::applicationPid()));
        return 0;
    }

    Program program;
    QApplication::exec();
    return 0;
}
