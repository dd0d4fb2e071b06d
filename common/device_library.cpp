#include "common/device_library.h"

#include "platform/usb_ports.h"

namespace kiv_module {
namespace {

using Result = DeviceLibrary::Result;

Result call(int (*function)(const wchar_t*), const std::wstring& path,
            std::initializer_list<std::pair<int, Result>> meanings, Result otherwise)
{
    if (!function)
        return DeviceLibrary::kUnbound;
    const int answer = function(path.c_str());
    for (const auto& [code, meaning] : meanings) {
        if (code == answer)
            return meaning;
    }
    return otherwise;
}

} // namespace

bool DeviceLibrary::bind(platform::LibraryHandle library)
{
    Exports found;
    const bool complete = resolve(library, "CheckPort", found.check) &&
                          resolve(library, "OpenPortByName", found.open) &&
                          resolve(library, "ClosePortByName", found.close) &&
                          resolve(library, "WriteByName", found.write) &&
                          resolve(library, "RegisterDataReceiver", found.addReceiver) &&
                          resolve(library, "UnregisterDataReceiver", found.removeReceiver);
    exports_ = complete ? found : Exports{};
    return complete;
}

Result DeviceLibrary::CheckPort(const std::wstring& path) const
{
    return call(exports_.check, path, {{0, kPortFree}, {1, kPortOpen}, {2, kPortAbsent}},
                kCheckFailed);
}

Result DeviceLibrary::OpenPort(const std::wstring& path) const
{
    return call(exports_.open, path,
                {{0, kSucceeded}, {-1, kNoSuchPort}, {-2, kPortDenied}, {-3, kPortUnusable}},
                kFailed);
}

Result DeviceLibrary::ClosePort(const std::wstring& path) const
{
    return call(exports_.close, path, {{0, kSucceeded}, {1, kNotOpen}, {2, kCloseRefused}},
                kFailed);
}

int DeviceLibrary::WritePort(const std::wstring& path, const std::uint8_t* data, int length) const
{
    return exports_.write ? exports_.write(path.c_str(), data, length) : 0;
}

bool DeviceLibrary::RegisterReceiver(PortReceiver receiver, const std::wstring& path) const
{
    return exports_.addReceiver && exports_.addReceiver(receiver, path.c_str()) == 0;
}

void DeviceLibrary::UnregisterReceiver(PortReceiver receiver) const
{
    if (exports_.removeReceiver)
        exports_.removeReceiver(receiver);
}

std::wstring DeviceLibrary::pathOf(std::uint16_t number)
{
    return platform::portPath(platform::numberedPortName(number));
}

} // namespace kiv_module
