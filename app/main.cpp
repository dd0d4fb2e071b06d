#include "app/global_cfg.h"
#include "app/instance_guard.h"
#include "app/string_resource.h"
#include "ui/widgets/theme.h"
#include "ui/window/program.h"

#include <QApplication>
#include <QMessageBox>

#include <clocale>

int main(int argc, char** argv)
{
    // The forms have fixed sizes in pixels, so a point must always be the same number of them.
    QApplication::setAttribute(Qt::AA_Use96Dpi);
    const QApplication application(argc, argv);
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
