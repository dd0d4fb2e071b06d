#pragma once

#include "tests/support/display/child_process.h"

#include <QRect>

#include <memory>

// An X server of the test's own, on a free display, with a real pointer and keyboard. It has no
// window manager, so a window gets the keyboard only through focus(). What cannot be done throws.
class VirtualDisplay {
public:
    struct TopLevel {
        unsigned long id = 0;
        qint64 process = 0;
        QString type; // "NORMAL", "DIALOG", "SPLASH", "TOOLTIP", ...
        QRect area;
    };

    VirtualDisplay();
    ~VirtualDisplay();

    // The entries for a ChildProcess that put a Qt program on this display.
    std::vector<std::string> environment() const;

    // Those that are shown, from bottom to top.
    std::vector<TopLevel> windows() const;
    // The items of a window's property as they lie in memory; empty when it has none.
    QByteArray property(const TopLevel& window, const char* name) const;
    void focus(const TopLevel& window) const;
    // What a window manager does for its close button.
    void askToClose(const TopLevel& window) const;

    // In screen coordinates.
    unsigned rgbAt(QPoint point) const;
    void moveTo(QPoint point) const;
    void click(QPoint point) const;
    // By xdotool's names: press({"ctrl+a", "2", "Return"}).
    void press(const QStringList& keys) const;
    // For timing: it is on its way at once, with no process to start first.
    void sendKey(const TopLevel& window, const char* key) const;
    void xdotool(const QStringList& arguments) const;

private:
    struct Connection;

    QString typeOf(const TopLevel& window) const;

    ChildProcess server_;
    std::string name_;
    std::unique_ptr<Connection> x_;
};
