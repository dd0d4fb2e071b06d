#pragma once

#include <cstdint>

// What core reports. Any other message is a decoded frame: the message is its type, wparam points
// at its bytes for the length of the call, and lparam is their count.
enum CoreMessage : int {
    COREMSG_HEARTBEAT_OK = 1025,
    COREMSG_DEVICE_LOST = 1026,
    COREMSG_DEVICE_FOUND = 1027,
    // The mission messages carry the mission code in wparam.
    COREMSG_MISSION_DONE = 1028,
    COREMSG_MISSION_BEGIN = 1029,
    // lparam: the command id in the low half, the awaited reply id in the high half.
    COREMSG_MISSION_FAILED = 1033,
    // lparam: the commands acknowledged in the low half, their total in the high half.
    COREMSG_MISSION_PROGRESS = 1034,
    COREMSG_DEVICE_ARRIVAL = 0x8000,
};

// Called on any of core's threads, and never under one of its locks.
using CoreCallback = int (*)(int message, std::intptr_t wparam, std::intptr_t lparam);

constexpr std::intptr_t packHalves(std::uint16_t low, std::uint16_t high)
{
    return static_cast<std::intptr_t>(std::uint32_t{high} << 16 | low);
}

constexpr std::uint16_t lowHalf(std::intptr_t lparam)
{
    return static_cast<std::uint16_t>(lparam);
}

constexpr std::uint16_t highHalf(std::intptr_t lparam)
{
    return static_cast<std::uint16_t>(lparam >> 16);
}
