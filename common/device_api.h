#pragma once

#include "common/export.h"

#include <cstdint>

// Gets each piece of bytes read from a port, on a thread of the device library.
using PortReceiver = int (*)(int unused, const std::uint8_t* data, int length);

// What a device library exports. Any thread may call these, but a receiver may only write bytes.
extern "C" {
// 0 when the port is free, 1 when it is open here, 2 when there is none.
TOLVAR_EXPORT int CheckPort(const wchar_t* path);
// 0 when opened, -1 when there is no such port, -2 when it is taken or forbidden, else -3.
TOLVAR_EXPORT int OpenPortByName(const wchar_t* path);
// 0 when closed, even if the device has gone; 1 when it was not open. No delivery follows.
TOLVAR_EXPORT int ClosePortByName(const wchar_t* path);
// Queues the bytes as one piece and returns at once: 0, or 1 when the port is not open.
// Writing no bytes waits until everything that has arrived so far has been delivered.
TOLVAR_EXPORT int WriteByName(const wchar_t* path, const std::uint8_t* data, int length);
// 0, or 1 when the port is not open. A port has one receiver.
TOLVAR_EXPORT int RegisterDataReceiver(PortReceiver receiver, const wchar_t* path);
// No delivery to the receiver follows.
TOLVAR_EXPORT void UnregisterDataReceiver(PortReceiver receiver);
}
