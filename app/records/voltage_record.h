#pragma once

#include "common/byte_io.h"

#include <array>
#include <optional>

// The battery protection's settings. Voltages are in millivolts.
struct VOLTAGE {
    // What the controller does at the first level.
    enum class Action : std::uint8_t { Off, LedWarning, GoHomeAndLand };

    // The battery's measured voltage, by which the controller corrects its own. Never read back.
    std::optional<std::uint16_t> calibration;
    // The drop under load, for both levels.
    std::uint16_t loss = 0;
    std::uint16_t firstLoaded = 0;
    std::uint16_t cells = 0;
    // The controller's own; it gets back what it reported.
    std::array<std::uint8_t, 6> reserved{};
    std::uint16_t secondLoaded = 0;
    Action action = Action::Off;
    bool protectionOn = false;

    // Truncates, so 8.03 V is 8029 mV.
    static std::uint16_t toMillivolts(double volts)
    {
        return static_cast<std::uint16_t>(static_cast<int>(volts * 1000.0));
    }
    static double toVolts(std::uint16_t millivolts) { return millivolts / 1000.0; }

    static VOLTAGE read(ByteReader in);
    void write(ByteWriter out) const;
};
