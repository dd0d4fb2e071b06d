#pragma once

#include "common/byte_io.h"

#include <cstdint>

// What both the engine's block and its live values report.
struct EngineState {
    // Otherwise the transmitter drives the throttle directly.
    bool governor = false;
    // Never written.
    bool fault = false;
};

// How the engine is driven: the block of CMDCLASS_ENGINE.
struct EngineRecord {
    // Stores the throttle's position as an end point, or moves the servo to one.
    enum class Command : std::uint8_t {
        None = 0,
        SetMaximum = 0x30,
        SetIdle = 0x28,
        SetStop = 0x38,
        TestMaximum = 0x50,
        TestIdle = 0x48,
        TestStop = 0x58,
    };

    EngineState state;
    // Never read.
    Command command = Command::None;
    std::uint16_t rotorRpm = 0;
    float gearRatio = 0;

    // Cut to a whole number.
    int engineRpm() const;
    // What the governor aims for, in the controller's own unit of time.
    std::int32_t targetPeriod() const;

    static EngineRecord read(ByteReader in);
    void write(ByteWriter out) const;
};

// The reply to CMDCLASS_ENGINEMAG.
struct EngineLiveRecord {
    // 5000 when the magnet faces the speed sensor squarely.
    std::uint16_t sensorReading = 0;
    EngineState state;

    static EngineLiveRecord read(ByteReader in);
};

// The start of the block of CMDCLASS_GV1EX.
struct GovernorGainRecord {
    std::uint32_t percent = 0;

    static GovernorGainRecord read(ByteReader in) { return {in.u32()}; }
    void write(ByteWriter out) const { out.u32(percent); }
};
