#include "tests/support/simulator/usb_serial_port.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>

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

short readiness(int descriptor, short events, int timeoutMs = 0)
{
    pollfd entry{descriptor, events, 0};
    poll(&entry, 1, timeoutMs);
    return entry.revents;
}

std::string takeText(gchar* text)
{
    std::string copy = text;
    g_free(text);
    return copy;
}

std::string hexId(std::uint16_t id)
{
    return takeText(g_strdup_printf("%04x", id));
}

std::string uniqueName()
{
    static std::atomic<int> ports;
    return takeText(g_strdup_printf("ttyACM%d%04d", getpid(), ports++ % 10000));
}

// umockdev finds its testbed through the environment, so there is one for the whole process.
class Testbed {
public:
    static Testbed& instance()
    {
        static Testbed testbed;
        return testbed;
    }

    ~Testbed() { g_object_unref(bed_); }

    const fs::path& root() const { return root_; }

    std::string addTty(const std::string& name, const std::string& vendor,
                       const std::string& product)
    {
        const std::scoped_lock lock(mutex_);
        awaitMonitors();
        const std::string node = "/dev/" + name;
        // A tty without a parent device is not listed as a serial port.
        const std::string parent = takeText(umockdev_testbed_add_device(
            bed_, "usb", ("usb-" + name).c_str(), nullptr, "idVendor", vendor.c_str(), "idProduct",
            product.c_str(), nullptr, nullptr));
        return takeText(umockdev_testbed_add_device(
            bed_, "tty", name.c_str(), parent.c_str(), nullptr, "DEVNAME", node.c_str(), "ID_BUS",
            "usb", "ID_VENDOR_ID", vendor.c_str(), "ID_MODEL_ID", product.c_str(), "ID_MODEL",
            "Simulated_Device", nullptr));
    }

    void announce(const std::string& sysPath, const char* action)
    {
        const std::scoped_lock lock(mutex_);
        awaitMonitors();
        umockdev_testbed_uevent(bed_, sysPath.c_str(), action);
    }

private:
    Testbed() : bed_(umockdev_testbed_new()), root_(takeText(umockdev_testbed_get_root_dir(bed_)))
    {
        fs::create_directories(root_ / "dev");
    }

    // umockdev aborts when a monitor's queue is full, so a slow one gets time to make room, and
    // one that nobody reads is cut off.
    void awaitMonitors() const
    {
        constexpr int kPatienceMs = 10000;
        for (const fs::path& entry : fs::directory_iterator(root_)) {
            if (!entry.filename().string().starts_with("event"))
                continue;
            sockaddr_un address{AF_UNIX, {}};
            entry.string().copy(address.sun_path, sizeof address.sun_path - 1);
            const int probe = checked(socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0), "socket");
            if (connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                readiness(probe, POLLOUT, kPatienceMs) == 0)
                fs::remove(entry);
            close(probe);
        }
    }

    std::mutex mutex_;
    UMockdevTestbed* bed_;
    fs::path root_;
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

// The device is described once and only its links come and go. umockdev could not make its node
// twice, and would announce a removal while the port is still listed.
void UsbSerialPort::plug()
{
    if (plugged())
        return;
    fs::create_symlink(openPty(), nodeLink(name_));
    if (sysPath_.empty())
        sysPath_ = Testbed::instance().addTty(name_, hexId(vendor_), hexId(product_));
    else
        fs::create_symlink(fs::path(sysPath_).lexically_relative("/sys/class/tty"),
                           listingLink(name_));
    Testbed::instance().announce(sysPath_, "add");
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
    Testbed::instance().announce(sysPath_, "remove");
}

void UsbSerialPort::rename()
{
    unplug();
    name_ = uniqueName();
    sysPath_.clear();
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
