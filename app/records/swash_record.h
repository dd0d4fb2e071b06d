#pragma once

#include "common/byte_io.h"

#include <array>
#include <cstdint>

// How the swashplate is built and mixed: the block of CMDCLASS_SWASH.
struct SwashRecord {
    // The controller may report numbers beyond these.
    enum class Type : std::uint8_t {
        H1 = 1,
        H3 = 4,
        H140 = 8,
        HE3 = 16,
        H4 = 32,
        HR3 = 64,
        None = 0xFF,
    };
    template <typename Value>
    using PerServo = std::array<Value, 4>;

    Type type{};
    PerServo<bool> reversed{};
    // Percent of travel for aileron, elevator and pitch. The sign is the direction.
    std::array<std::int8_t, 3> mix{};
    // Degrees.
    std::int16_t rotation = 0;
    PerServo<std::int8_t> trim{};

    static SwashRecord read(ByteReader in);
    // Adds the sine and cosine of the rotation, which the controller takes ready-made.
    void write(ByteWriter out) const;
};

// The live outputs of the swashplate servos, from the reply to CMDCLASS_SERVOPLACE.
struct ServoPlaceRecord {
    SwashRecord::PerServo<int> output{};

    static ServoPlaceRecord read(ByteReader in);
};
