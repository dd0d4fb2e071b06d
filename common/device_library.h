#pragma once

#include "common/device_api.h"
#include "common/module.h"

#include <string>

namespace kiv_module {

// The library that opens, reads and writes serial ports. Until it is bound, every call fails
// without effect. A port is named by its path, or by its number among the USB serial ports.
class DeviceLibrary : public Module {
public:
    enum Result : int {
        kUnbound = 0,
        kSucceeded = 1,
        kFailed = 2,
        kPortFree = 3,
        kPortOpen = 4,
        kPortAbsent = 5,
        kCheckFailed = 6,
        kNoSuchPort = 7,
        kPortDenied = 8,
        kPortUnusable = 9,
        kNotOpen = 10,
        kCloseRefused = 11,
    };

    Result CheckPort(const std::wstring& path) const;
    Result OpenPort(const std::wstring& path) const;
    Result ClosePort(const std::wstring& path) const;
    // Gives the library's own result.
    int WritePort(const std::wstring& path, const std::uint8_t* data, int length) const;
    bool RegisterReceiver(PortReceiver receiver, const std::wstring& path) const;
    void UnregisterReceiver(PortReceiver receiver) const;

    Result CheckPort(std::uint16_t number) const { return CheckPort(pathOf(number)); }
    Result OpenPort(std::uint16_t number) const { return OpenPort(pathOf(number)); }
    Result ClosePort(std::uint16_t number) const { return ClosePort(pathOf(number)); }
    int WritePort(std::uint16_t number, const std::uint8_t* data, int length) const
    {
        return WritePort(pathOf(number), data, length);
    }
    bool RegisterReceiver(PortReceiver receiver, std::uint16_t number) const
    {
        return RegisterReceiver(receiver, pathOf(number));
    }

protected:
    bool bind(platform::LibraryHandle library) override;

private:
    static std::wstring pathOf(std::uint16_t number);

    struct Exports {
        decltype(::CheckPort)* check = nullptr;
        decltype(::OpenPortByName)* open = nullptr;
        decltype(::ClosePortByName)* close = nullptr;
        decltype(::WriteByName)* write = nullptr;
        decltype(::RegisterDataReceiver)* addReceiver = nullptr;
        decltype(::UnregisterDataReceiver)* removeReceiver = nullptr;
    };
    Exports exports_;
};

} // namespace kiv_module
