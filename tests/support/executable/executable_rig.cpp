#include "tests/support/executable/executable_rig.h"

#include <QAbstractButton>

// Another process's widgets cannot be asked where they lie, so the same window is first laid out
// in this one.
ExecutableRig::ExecutableRig()
{
    inProcess_.start();
    inProcess_.find("DTB_NEWSLETTER")->show();
    for (const char* name : {"DSB_GPSx", "RB_LEFT", "CloseBTN", "DTB_NEWSLETTER"})
        places_[name] = inProcess_.placeInWindow(inProcess_.find(name));
    for (const char* entry : kMenuEntries)
        places_[entry] = inProcess_.placeInWindow(inProcess_.menuButton(entry));
    inProcess_.quit();
    // Drops the last heartbeat, which may still be on its way.
    controller.unplug();
    controller.clearRequests();
    controller.plug();
}

std::unique_ptr<ChildProcess> ExecutableRig::launch(const QString& file) const
{
    std::vector<std::string> environment = display.environment();
    std::ranges::copy(sim::childEnvironment(), std::back_inserter(environment));
    // The web engine's sandbox does not work behind the library that fakes the USB device.
    environment.emplace_back("QTWEBENGINE_DISABLE_SANDBOX=1");
    return std::make_unique<ChildProcess>(file, QStringList(), environment);
}

void ExecutableRig::start(const QString& file)
{
    program = launch(file);
    waitForWindow(*program, "NORMAL");
    if (!controller.waitFor(kLastRead) ||
        !waitUntil([this] { return !windowOf(*program, "SPLASH"); }))
        throw std::runtime_error("the program did not get past its splash");
    window = waitForWindow(*program, "NORMAL");
    display.focus(window);
}

std::optional<ExecutableRig::TopLevel> ExecutableRig::windowOf(const ChildProcess& process,
                                                               const QString& type) const
{
    for (const TopLevel& shown : display.windows()) {
        if (shown.process == process.processId() && shown.type == type)
            return shown;
    }
    return std::nullopt;
}

ExecutableRig::TopLevel ExecutableRig::waitForWindow(const ChildProcess& process,
                                                     const QString& type) const
{
    std::optional<TopLevel> found;
    const auto shownOrEnded = [&] {
        found = windowOf(process, type);
        return found || process.state() == QProcess::NotRunning;
    };
    if (!waitUntil(shownOrEnded) || !found)
        throw std::runtime_error("no window of type " + type.toStdString());
    return *found;
}
