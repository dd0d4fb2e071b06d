#include "common/device_api.h"
#include "serial/serial_port.h"

#include <QFileInfo>

#include <map>

namespace {

using PortPointer = std::shared_ptr<SerialPort>;

// The open ports by path. Its lock is never held while a port is waited for, so that a receiver
// which takes its time holds up nobody's write.
class OpenPorts {
public:
    using Map = std::map<std::wstring, PortPointer>;

    PortPointer find(const wchar_t* path)
    {
        const std::lock_guard lock(mutex_);
        const auto entry = ports_.find(path ? path : L"");
        return entry != ports_.end() ? entry->second : nullptr;
    }

    PortPointer take(const wchar_t* path)
    {
        const std::lock_guard lock(mutex_);
        const auto entry = ports_.extract(path ? path : L"");
        return entry ? entry.mapped() : nullptr;
    }

    bool add(const wchar_t* path, const PortPointer& port)
    {
        const std::lock_guard lock(mutex_);
        return ports_.try_emplace(path, port).second;
    }

    Map all()
    {
        const std::lock_guard lock(mutex_);
        return ports_;
    }

private:
    std::mutex mutex_;
    Map ports_;
};

// Never destroyed: a port left open must not be torn down after Qt's own static objects.
OpenPorts& openPorts()
{
    static auto* ports = new OpenPorts;
    return *ports;
}

enum OpenResult { kOpened = 0, kNoSuchPort = -1, kDenied = -2, kUnusable = -3 };
constexpr int kNotOpen = 1;

bool exists(const wchar_t* path)
{
    const QFileInfo file(QString::fromWCharArray(path));
    return file.exists() && !file.isDir();
}

} // namespace

int CheckPort(const wchar_t* path)
{
    if (openPorts().find(path))
        return 1;
    return exists(path) ? 0 : 2;
}

int OpenPortByName(const wchar_t* path)
try {
    if (openPorts().find(path))
        return kDenied;
    if (!path)
        return kNoSuchPort;
    const auto port = std::make_shared<SerialPort>();
    switch (port->open(QString::fromWCharArray(path))) {
    case QSerialPort::NoError:
        return openPorts().add(path, port) ? kOpened : kDenied;
    case QSerialPort::DeviceNotFoundError:
        return kNoSuchPort;
    case QSerialPort::PermissionError:
        return kDenied;
    default:
        return kUnusable;
    }
} catch (const std::exception&) {
    return kUnusable;
}

int ClosePortByName(const wchar_t* path)
{
    const PortPointer port = openPorts().take(path);
    if (!port)
        return kNotOpen;
    port->close();
    return 0;
}

int WriteByName(const wchar_t* path, const std::uint8_t* data, int length)
{
    const PortPointer port = openPorts().find(path);
    if (!port)
        return kNotOpen;
    if (data && length > 0)
        return port->write({data, static_cast<std::size_t>(length)}) ? 0 : kNotOpen;
    port->catchUp();
    return 0;
}

int RegisterDataReceiver(PortReceiver receiver, const wchar_t* path)
{
    const PortPointer port = openPorts().find(path);
    if (!port)
        return kNotOpen;
    port->setReceiver(receiver);
    return 0;
}

void UnregisterDataReceiver(PortReceiver receiver)
{
    for (const auto& [path, port] : openPorts().all())
        port->removeReceiver(receiver);
}
