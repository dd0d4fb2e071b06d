#include "tests/support/display/virtual_display.h"

#include <cstring>
#include <span>
#include <stdexcept>

#include <X11/Xutil.h>

namespace {

long firstNumber(const QByteArray& items)
{
    long number = 0;
    if (static_cast<std::size_t>(items.size()) >= sizeof number)
        std::memcpy(&number, items.data(), sizeof number);
    return number;
}

} // namespace

// Keeps Xlib's macros, which clash with Qt's and GoogleTest's names, out of the header.
struct VirtualDisplay::Connection {
    std::unique_ptr<Display, decltype(&XCloseDisplay)> owned;

    Display* display() const { return owned.get(); }
    Atom atom(const char* name) const { return XInternAtom(display(), name, False); }
};

VirtualDisplay::VirtualDisplay()
    : server_("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp"}),
      name_(':' + server_.waitForLine().toStdString()),
      x_(new Connection{{XOpenDisplay(name_.c_str()), &XCloseDisplay}})
{
    if (!x_->display())
        throw std::runtime_error("Xvfb did not start");
    // A window may go between being listed and being asked about.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
}

VirtualDisplay::~VirtualDisplay() = default;

// Nothing of the developer's own desktop may reach the program.
std::vector<std::string> VirtualDisplay::environment() const
{
    return {"DISPLAY=" + name_,     "QT_QPA_PLATFORM=xcb",
            "QT_QPA_PLATFORMTHEME", "XDG_CURRENT_DESKTOP",
            "QT_IM_MODULE",         "QT_SCALE_FACTOR",
            "SESSION_MANAGER",      "DBUS_SESSION_BUS_ADDRESS=disabled:"};
}

std::vector<VirtualDisplay::TopLevel> VirtualDisplay::windows() const
{
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    XQueryTree(x_->display(), DefaultRootWindow(x_->display()), &root, &parent, &children, &count);

    std::vector<TopLevel> shown;
    for (const Window id : std::span(children, count)) {
        XWindowAttributes at{};
        if (!XGetWindowAttributes(x_->display(), id, &at) || at.map_state != IsViewable)
            continue;
        TopLevel window{id, 0, {}, {at.x, at.y, at.width, at.height}};
        window.process = firstNumber(property(window, "_NET_WM_PID"));
        window.type = typeOf(window);
        shown.push_back(window);
    }
    XFree(children);
    return shown;
}

QString VirtualDisplay::typeOf(const TopLevel& window) const
{
    char* name = XGetAtomName(x_->display(), firstNumber(property(window, "_NET_WM_WINDOW_TYPE")));
    const QString text(name);
    XFree(name);
    // Qt names a KDE type of its own first for a window without a frame.
    return text.endsWith("_OVERRIDE") ? "NORMAL" : text.section("_TYPE_", 1);
}

QByteArray VirtualDisplay::property(const TopLevel& window, const char* name) const
{
    constexpr long kMostWords = 1 << 20;
    Atom type = 0;
    int bits = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* items = nullptr;
    XGetWindowProperty(x_->display(), window.id, x_->atom(name), 0, kMostWords, False,
                       AnyPropertyType, &type, &bits, &count, &left, &items);
    const std::size_t itemSize = bits == 32 ? sizeof(long) : bits / 8;
    QByteArray bytes(reinterpret_cast<char*>(items), static_cast<qsizetype>(count * itemSize));
    XFree(items);
    return bytes;
}

void VirtualDisplay::focus(const TopLevel& window) const
{
    XSetInputFocus(x_->display(), window.id, RevertToParent, CurrentTime);
    XSync(x_->display(), False);
}

void VirtualDisplay::askToClose(const TopLevel& window) const
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window.id;
    event.xclient.message_type = x_->atom("WM_PROTOCOLS");
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(x_->atom("WM_DELETE_WINDOW"));
    XSendEvent(x_->display(), window.id, False, NoEventMask, &event);
    XSync(x_->display(), False);
}

unsigned VirtualDisplay::rgbAt(QPoint point) const
{
    XImage* image = XGetImage(x_->display(), DefaultRootWindow(x_->display()), point.x(), point.y(),
                              1, 1, AllPlanes, ZPixmap);
    if (!image)
        throw std::runtime_error("a point off the screen");
    const unsigned rgb = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    return rgb;
}

void VirtualDisplay::moveTo(QPoint point) const
{
    xdotool({"mousemove", QString::number(point.x()), QString::number(point.y())});
}

void VirtualDisplay::click(QPoint point) const
{
    moveTo(point);
    xdotool({"click", "1"});
}

void VirtualDisplay::press(const QStringList& keys) const
{
    xdotool(QStringList{"key"} + keys);
}

void VirtualDisplay::sendKey(const TopLevel& window, const char* key) const
{
    XEvent event{};
    event.xkey.window = window.id;
    event.xkey.keycode = XKeysymToKeycode(x_->display(), XStringToKeysym(key));
    for (const int type : {KeyPress, KeyRelease}) {
        event.type = type;
        XSendEvent(x_->display(), window.id, False, NoEventMask, &event);
    }
    XFlush(x_->display());
}

void VirtualDisplay::xdotool(const QStringList& arguments) const
{
    if (ChildProcess("xdotool", arguments, environment()).waitForExitCode() != 0)
        throw std::runtime_error("xdotool failed: " + arguments.join(' ').toStdString());
}
