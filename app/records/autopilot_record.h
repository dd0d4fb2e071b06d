#pragma once

#include "common/byte_io.h"

#include <array>

// The autopilot's axes, in the order in which its records list them.
enum AutopilotAxis : std::uint8_t { kFrontBack, kLeftRight, kVertical, kAutopilotAxisCount };

// The autopilot's advanced gains and limits. The words without a field here are written as zero.
struct AUTOPILOT {
    // Percent.
    float pitchI = 0;
    float pitchVelocity = 0;
    float rollI = 0;
    float rollVelocity = 0;
    float verticalI = 0;
    float verticalVelocity = 0;
    // Metres per second.
    float pitchSpeed = 0;
    float rollSpeed = 0;
    // Whole percent.
    float agility = 0;
    float stickDelay = 0;
    // The control-mode switch's assignment, which the controller keeps in this block.
    std::uint32_t controlMode = 0;

    static AUTOPILOT read(ByteReader in);
    void write(ByteWriter out) const;
};

// The frequency of each axis's oscillation filter.
struct NOTCHSET {
    std::array<std::uint8_t, kAutopilotAxisCount> tenthsOfHz{};

    double hertz(std::size_t axis) const { return tenthsOfHz[axis] / 10.0; }
    void setHertz(std::size_t axis, double hz)
    {
        tenthsOfHz[axis] = static_cast<std::uint8_t>(static_cast<int>(hz * 10.0));
    }

    static NOTCHSET read(ByteReader in);
    void write(ByteWriter out) const;
};

// The basic gain of each axis and the transmitter knob that adjusts it.
struct HFKNOB {
    // 0 none, 1 X1, 2 X2. Only the low two bits are sent.
    std::array<int, kAutopilotAxisCount> knob{};
    // Percent.
    std::array<std::int32_t, kAutopilotAxisCount> gain{};
    // Reported by the controller and never sent.
    bool editable = false;

    static HFKNOB read(ByteReader in);
    void write(ByteWriter out) const;
};
