#pragma once

#include "platform/io_waiter.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct udev;
struct udev_monitor;

namespace platform {

// A serial port that belongs to a USB device.
struct PortInfo {
    // For example "ttyACM0".
    std::wstring portName;
    // In upper case, for example "USB\VID_FFF0&PID_0008".
    std::wstring hardwareId;
    std::wstring friendlyName;
    std::wstring description;
};

// Every such port that is present. None is opened to find out.
std::vector<PortInfo> listUsbPorts();

// What to open for a port.
std::wstring portPath(const std::wstring& portName);
std::wstring numberedPortName(unsigned number);

struct PortChange {
    enum Kind { kArrival, kRemoval } kind;
    std::wstring portName;
};

// Tells of serial ports that come and go. It listens for the ports themselves, because a USB
// device announces itself before its port exists.
class PortWatcher {
public:
    // Changes are kept from here on. On failure lastError() says why.
    bool subscribe();
    // Waits for a change. Gives nothing when interrupted, and for news of any other kind.
    std::optional<PortChange> next();
    // May be called from any thread.
    void interrupt() { waiter_.wake(); }

private:
    std::shared_ptr<udev> context_;
    std::shared_ptr<udev_monitor> monitor_;
    IoWaiter waiter_;
};

} // namespace platform
