#include "platform/usb_ports.h"

#include "platform/native_text.h"

#include <algorithm>
#include <cwctype>

#include <libudev.h>

namespace platform {
namespace {

constexpr const char* kSubsystem = "tty";
constexpr std::wstring_view kDeviceFolder = L"/dev/";

template <typename T>
auto owned(T* object, T* (*unref)(T*))
{
    return std::unique_ptr<T, decltype(unref)>(object, unref);
}

std::wstring textOf(const char* text)
{
    return text ? widen(text) : L"";
}

std::wstring portNameOf(udev_device* port)
{
    const std::wstring node = textOf(udev_device_get_devnode(port));
    return node.starts_with(kDeviceFolder) ? node.substr(kDeviceFolder.size()) : L"";
}

// Where udev keeps no database, as in a container, only the USB device itself can tell.
std::wstring usbValue(udev_device* port, const char* property, const char* attribute)
{
    if (const char* value = udev_device_get_property_value(port, property))
        return widen(value);
    udev_device* usb = udev_device_get_parent_with_subsystem_devtype(port, "usb", "usb_device");
    return usb ? textOf(udev_device_get_sysattr_value(usb, attribute)) : L"";
}

std::optional<PortInfo> describe(udev_device* port)
{
    const std::wstring vendor = usbValue(port, "ID_VENDOR_ID", "idVendor");
    if (vendor.empty())
        return std::nullopt;
    PortInfo info;
    info.portName = portNameOf(port);
    info.hardwareId = L"USB\\VID_" + vendor + L"&PID_" + usbValue(port, "ID_MODEL_ID", "idProduct");
    std::ranges::transform(info.hardwareId, info.hardwareId.begin(), std::towupper);
    info.description = usbValue(port, "ID_MODEL", "product");
    info.friendlyName = info.description + L" (" + info.portName + L")";
    return info;
}

} // namespace

std::vector<PortInfo> listUsbPorts()
{
    const auto context = owned(udev_new(), udev_unref);
    const auto search = owned(udev_enumerate_new(context.get()), udev_enumerate_unref);
    if (!search)
        return {};
    udev_enumerate_add_match_subsystem(search.get(), kSubsystem);
    udev_enumerate_scan_devices(search.get());

    std::vector<PortInfo> ports;
    for (udev_list_entry* entry = udev_enumerate_get_list_entry(search.get()); entry;
         entry = udev_list_entry_get_next(entry)) {
        const char* path = udev_list_entry_get_name(entry);
        const auto port =
            owned(udev_device_new_from_syspath(context.get(), path), udev_device_unref);
        if (const auto info = port ? describe(port.get()) : std::nullopt)
            ports.push_back(*info);
    }
    return ports;
}

std::wstring portPath(const std::wstring& portName)
{
    return std::wstring(kDeviceFolder) + portName;
}

std::wstring numberedPortName(unsigned number)
{
    return L"ttyACM" + std::to_wstring(number);
}

bool PortWatcher::subscribe()
{
    context_ = owned(udev_new(), udev_unref);
    monitor_ = owned(udev_monitor_new_from_netlink(context_.get(), "udev"), udev_monitor_unref);
    return monitor_ &&
           udev_monitor_filter_add_match_subsystem_devtype(monitor_.get(), kSubsystem, nullptr) >=
               0 &&
           udev_monitor_enable_receiving(monitor_.get()) >= 0;
}

std::optional<PortChange> PortWatcher::next()
{
    const auto result =
        waiter_.wait(monitor_ ? udev_monitor_get_fd(monitor_.get()) : IoWaiter::kNoHandle);
    if (result == IoWaiter::Result::kHungUp)
        monitor_.reset();
    if (result != IoWaiter::Result::kReady)
        return std::nullopt;

    const auto port = owned(udev_monitor_receive_device(monitor_.get()), udev_device_unref);
    const std::wstring action = port ? textOf(udev_device_get_action(port.get())) : L"";
    if (action != L"add" && action != L"remove")
        return std::nullopt;
    return PortChange{action == L"add" ? PortChange::kArrival : PortChange::kRemoval,
                      portNameOf(port.get())};
}

} // namespace platform
