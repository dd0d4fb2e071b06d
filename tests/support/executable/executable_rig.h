#pragma once

#include "tests/support/display/virtual_display.h"
#include "tests/support/window/window_rig.h"

#include <map>
#include <optional>

// The built program as a process of its own, on a virtual display and against the simulated
// controller. A step that cannot be done throws.
class ExecutableRig {
    WindowRig inProcess_;

public:
    using TopLevel = VirtualDisplay::TopLevel;

    // Ends the reading of all parameters.
    static constexpr sim::Command kLastRead = sim::kReadCenterSet;
    // Those that are in view at first.
    static constexpr const char* kMenuEntries[]{"Mounting",  "Flybarless", "SwashPlate",
                                                "Tail Gyro", "Engine",     "Tx Cali"};

    ExecutableRig();

    sim::Controller& controller = inProcess_.controller;
    VirtualDisplay display;

    // Starts one and waits for nothing.
    std::unique_ptr<ChildProcess> launch(const QString& file = TOLVAR_PROGRAM) const;
    // Starts `program`, and waits until its splash has gone and its window has the keyboard.
    void start(const QString& file = TOLVAR_PROGRAM);
    std::unique_ptr<ChildProcess> program;
    TopLevel window;

    std::optional<TopLevel> windowOf(const ChildProcess& process, const QString& type) const;
    TopLevel waitForWindow(const ChildProcess& process, const QString& type) const;

    // On the screen: a control of the frame or the mounting page, or one of kMenuEntries.
    QPoint placeOf(const QString& name) const { return window.area.topLeft() + places_.at(name); }
    void click(const QString& name) const { display.click(placeOf(name)); }

private:
    std::map<QString, QPoint> places_;
};
