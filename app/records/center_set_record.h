#pragma once

#include "common/byte_io.h"

#include <array>
#include <cstdint>

// Where the five sticks stand: the reply to CMDCLASS_STICKPOS, and part of CenterSetRecord.
struct StickPositions {
    static constexpr std::size_t kCount = 5;

    // Throttle, aileron, elevator, rudder, pitch.
    std::array<std::int16_t, kCount> values{};

    static bool inRange(int value) { return value >= -1000 && value <= 1000; }

    static StickPositions read(ByteReader in);
    void write(ByteWriter out) const;
};

// The stick centres and what to do when the radio link fails: the block of CMDCLASS_CENTERSET.
struct CenterSetRecord {
    // The controller may report numbers beyond those named in these two.
    enum class Confirmation : std::uint8_t { No = 0, Yes = 1, Partial = 0xFF };
    enum class FailSafe : std::uint8_t { Hover = 0, GoHome = 1 };
    // Where the centres of a write come from.
    enum class Source : std::uint16_t { Sticks = 0, Page = 1 };

    Confirmation confirmed = Confirmation::No;
    FailSafe method = FailSafe::Hover;
    Source source = Source::Page;
    StickPositions centers;

    static CenterSetRecord read(ByteReader in);
    void write(ByteWriter out) const;
};
