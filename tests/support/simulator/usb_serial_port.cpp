#include "tests/support/simulator/usb_serial_port.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <termios.h>
#include <umockdev.h>
#include <unistd.h>

namespace sim {
namespace {

namespace fs = std::filesystem;

int checked(int result, const char* what)
{
    if (result < 0)
        throw std::system_error(errno, std::generic_category(), what);
    return result;
}

short readiness(int descriptor, short events)
{
    pollfd entry{descriptor, events, 0};
    poll(&entry, 1, 0);
    return entry.revents;
}

std::string hexId(std::uint16_t id)
{
    std::ostringstream text;
    text << std::hex << std::setfill('0') << std::setw(4) << id;
    return text.str();
}

std::string uniqueName()
{
    static std::atomic<int> ports;
    return "ttyACM" + std::to_string(getpid() * 10000LL + ports++ % 10000);
}

bool otherThreadsSleep()
{
    return std::ranges::all_of(fs::directory_iterator("/proc/self/task"), [](const auto& thread) {
        std::string status;
        std::getline(std::ifstream(thread.path() / "stat"), status);
        return thread.path().filename() == std::to_string(gettid()) ||
               status.find(") S ") != std::string::npos;
    });
}

// The folder that umockdev's preload library shows in place of /sys and /dev. It is found through
// the environment, so there is one for the whole process.
//
// Devices and events are made here, because libumockdev aborts when a monitor closes or lags during
// an event, and announces a device before it is listed.
class Testbed {
public:
    static Testbed& instance()
    {
        static Testbed testbed;
        return testbed;
    }

    ~Testbed() { g_object_unref(bed_); }

    const fs::path& root() const { return root_; }

    // Gives the device's path below /sys. It is not listed until something links to it.
    std::string addDevice(const std::string& parent, const std::string& name,
                          const std::string& subsystem, const std::string& properties) const
    {
        std::string path = parent + "/" + name;
        const fs::path folder = root_.string() + "/sys" + path;
        if (fs::create_directory(folder)) {
            const fs::path target = (root_ / "sys" / subsystem).lexically_relative(folder);
            fs::create_directory_symlink(target, folder / "subsystem");
            std::ofstream(folder / "uevent") << properties;
        }
        return path;
    }

    // In the kernel's format, to the sockets that stand in for the monitors' netlink ones.
    void announce(const std::string& action, const std::string& path, const std::string& properties)
    {
        std::string event = action + "@" + path + "\nACTION=" + action + "\nDEVPATH=" + path +
                            "\nSUBSYSTEM=tty\nSEQNUM=" + std::to_string(++events_) + "\n" +
                            properties;
        std::ranges::replace(event, '\n', '\0');
        for (const fs::path& entry : fs::directory_iterator(root_))
            if (entry.filename().string().starts_with("event"))
                sendDatagram(entry, event);
    }

private:
    Testbed() : bed_(umockdev_testbed_new())
    {
        gchar* folder = umockdev_testbed_get_root_dir(bed_);
        root_ = folder;
        g_free(folder);
        for (const char* part : {"dev", "sys/devices", "sys/bus/usb", "sys/class/tty"})
            fs::create_directories(root_ / part);
        // umockdev's threads read the environment as they start, which crashes if it is being set.
        while (!otherThreadsSleep())
            std::this_thread::yield();
        // Spares libudev a call to fstatfs, whose stand-in is not safe for two threads at once.
        setenv("SYSTEMD_DEVICE_VERIFY_SYSFS", "0", 1);
    }

    // A queue may hold as few as ten events, so a slow monitor gets time to make room.
    static void sendDatagram(const std::string& path, const std::string& event)
    {
        const int sender = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        const timeval patience{10, 0};
        setsockopt(sender, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
        sockaddr_un address{AF_UNIX, {}};
        path.copy(address.sun_path, sizeof address.sun_path - 1);
        sendto(sender, event.data(), event.size(), MSG_NOSIGNAL,
               reinterpret_cast<const sockaddr*>(&address), sizeof address);
        close(sender);
    }

    UMockdevTestbed* bed_;
    fs::path root_;
    std::atomic<int> events_ = 0;
};

// Made at start-up: setting the environment is not safe once other threads run.
const Testbed& kTestbedAtStart = Testbed::instance();

fs::path nodeLink(const std::string& name)
{
    return Testbed::instance().root() / "dev" / name;
}

fs::path listingLink(const std::string& name)
{
    return Testbed::instance().root() / "sys/class/tty" / name;
}

} // namespace

std::vector<std::string> childEnvironment()
{
    const char* options = std::getenv("ASAN_OPTIONS");
    return {"UMOCKDEV_DIR=" + kTestbedAtStart.root().string(), "LD_PRELOAD=" UMOCKDEV_PRELOAD,
            // A sanitized child would otherwise refuse to start behind a preloaded library.
            "ASAN_OPTIONS=verify_asan_link_order=0:" + std::string(options ? options : "")};
}

int openRaw(const std::string& path)
{
    const int port = checked(open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC), "open");
    termios settings{};
    tcgetattr(port, &settings);
    cfmakeraw(&settings);
    tcsetattr(port, TCSANOW, &settings);
    return port;
}

UsbSerialPort::UsbSerialPort(std::uint16_t vendor, std::uint16_t product)
    : vendor_(vendor), product_(product), name_(uniqueName()),
      epoll_(checked(epoll_create1(EPOLL_CLOEXEC), "epoll_create1"))
{}

UsbSerialPort::~UsbSerialPort()
{
    unplug();
    close(epoll_);
}

// The device's folders stay after unplugging, so that a listing under way does not stumble.
void UsbSerialPort::plug()
{
    if (plugged())
        return;
    Testbed& testbed = Testbed::instance();
    // A tty without a parent device does not count as a serial port.
    const std::string parent = testbed.addDevice("/devices", "usb-" + name_, "bus/usb", "");
    sysPath_ = testbed.addDevice(parent, name_, "class/tty", properties());
    fs::create_symlink(openPty(), nodeLink(name_));
    fs::create_symlink("../.." + sysPath_, listingLink(name_));
    testbed.announce("add", sysPath_, properties());
}

void UsbSerialPort::unplug()
{
    if (!plugged())
        return;
    fs::remove(listingLink(name_));
    fs::remove(nodeLink(name_));
    epoll_ctl(epoll_, EPOLL_CTL_DEL, master_, nullptr);
    close(master_);
    master_ = -1;
    Testbed::instance().announce("remove", sysPath_, properties());
}

void UsbSerialPort::rename()
{
    unplug();
    name_ = uniqueName();
}

bool UsbSerialPort::isOpen() const
{
    return plugged() && (readiness(master_, 0) & POLLHUP) == 0;
}

bool UsbSerialPort::wasOpened() const
{
    return isOpen() || readiness(epoll_, POLLIN) != 0;
}

Bytes UsbSerialPort::read()
{
    forgetActivity();
    Bytes bytes;
    std::array<std::uint8_t, 4096> buffer;
    for (ssize_t count = 0; plugged() && (count = ::read(master_, &buffer, buffer.size())) > 0;)
        bytes.insert(bytes.end(), buffer.begin(), buffer.begin() + count);
    return bytes;
}

std::size_t UsbSerialPort::write(const Bytes& bytes)
{
    if (!isOpen())
        return bytes.size();
    return std::max<ssize_t>(::write(master_, bytes.data(), bytes.size()), 0);
}

std::string UsbSerialPort::properties() const
{
    return "DEVNAME=" + path() + "\nID_BUS=usb\nID_VENDOR_ID=" + hexId(vendor_) +
           "\nID_MODEL_ID=" + hexId(product_) + "\nID_MODEL=Simulated_Device\n";
}

std::string UsbSerialPort::openPty()
{
    constexpr int kFlags = O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK;
    master_ = checked(posix_openpt(kFlags), "posix_openpt");
    checked(unlockpt(master_), "unlockpt");
    std::array<char, 64> slave{};
    ptsname_r(master_, slave.data(), slave.size());
    // A master tells that the other side is closed only after it has been open once.
    close(checked(open(slave.data(), kFlags), "open"));

    // By edge, because a closed port is ready all the time.
    epoll_event event{EPOLLIN | EPOLLOUT | EPOLLET, {}};
    checked(epoll_ctl(epoll_, EPOLL_CTL_ADD, master_, &event), "epoll_ctl");
    forgetActivity();
    return slave.data();
}

void UsbSerialPort::forgetActivity()
{
    epoll_event event{};
    epoll_wait(epoll_, &event, 1, 0);
}

} // namespace sim
