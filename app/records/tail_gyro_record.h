#pragma once

#include "common/byte_io.h"

#include <array>
#include <cstdint>

// The tail servo's direction and travel: the block of CMDCLASS_TAILGYRO.
struct TailGyroRecord {
    // To the controller every value but Normal means reverse.
    enum class Direction : std::uint8_t { Normal = 0, Reverse = 1, None = 0xFF };

    Direction direction = Direction::Normal;
    // A and B, each 0 to 140.
    std::array<std::uint8_t, 2> limit{};
    // Percent. The transmitter sets it, so it is never written.
    float headHoldingGain = 0;

    static TailGyroRecord read(ByteReader in);
    void write(ByteWriter out) const;
};

// Pulse width and frame rate of the tail servo.
enum class TailServoType : std::uint16_t {
    Analog50Hz = 0,
    Digital760us333Hz = 1,
    Digital1520us165Hz = 2,
    Digital1520us270Hz = 3,
    Digital1520us333Hz = 4,
    Digital760us560Hz = 5,
    Digital1520us125Hz = 6,
};

// The payload of CMDCLASS_SET_SERVOTYPE.
struct ServoTypeRecord {
    TailServoType type = TailServoType::Analog50Hz;

    // From the word that answers CMDCLASS_GET_SERVOTYPE.
    static ServoTypeRecord fromWord(std::uint16_t word);
    void write(ByteWriter out) const;
};
