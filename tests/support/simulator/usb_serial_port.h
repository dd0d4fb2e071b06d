#pragma once

#include "tests/support/simulator/wire.h"

// A program that links the simulator lives in a umockdev testbed from before main() on: it sees
// only the ports made here, and can never touch a real controller.
namespace sim {

// The "NAME=value" entries to add to a child process's environment, so that it sees the testbed.
std::vector<std::string> childEnvironment();

// Opens a port without the serial library, raw and blocking. The caller closes the descriptor.
int openRaw(const std::string& path);

// A USB serial device as libudev sees it, with a pty behind its node. It starts unplugged, and is
// for one thread at a time. With other ids than the controller's it stands for a foreign device:
//     sim::UsbSerialPort modem(0x1234, 0x0008);  modem.plug();  ...  modem.wasOpened()
class UsbSerialPort {
public:
    UsbSerialPort(std::uint16_t vendor, std::uint16_t product);
    ~UsbSerialPort();
    UsbSerialPort(const UsbSerialPort&) = delete;
    UsbSerialPort& operator=(const UsbSerialPort&) = delete;

    // The listing has changed by the time the event arrives. As on a real port, the line starts
    // out with echo and line editing.
    void plug();
    void unplug();
    bool plugged() const { return master_ >= 0; }

    // Unplugs. The next plug() shows up under a new name.
    void rename();
    // Unique on this machine, because the lock files of serial ports are machine-wide.
    std::string name() const { return name_; }
    std::string path() const { return "/dev/" + name_; }

    bool isOpen() const;
    // Whether it is open, or was since plug(). Only for a port that nobody calls read() on.
    bool wasOpened() const;

    // Becomes readable when there is something to read or room to write, until the next read().
    int activity() const { return epoll_; }
    Bytes read();
    // How many bytes are dealt with. While the port is closed they are all lost.
    std::size_t write(const Bytes& bytes);

private:
    std::string properties() const;
    std::string openPty();
    void forgetActivity();

    std::uint16_t vendor_;
    std::uint16_t product_;
    std::string name_;
    std::string sysPath_;
    int epoll_;
    int master_ = -1;
};

} // namespace sim
