#pragma once

#include "common/byte_io.h"

#include <array>
#include <cstdint>

// The flybarless stabiliser's switch, gains and their knobs: the block of CMDCLASS_FBLKNOB.
struct FblKnobRecord {
    // The controller may report numbers beyond these.
    enum class Stabiliser : std::uint8_t { Off = 0, On = 1 };
    // Places in `values`. The first kGainCount are the gains, which a knob may adjust.
    enum Value { AileFF, AileFB, ElevFF, ElevFB, Param1, Param2, Param3, Param4, kValueCount };
    static constexpr std::size_t kGainCount = 4;

    // For each gain: 0 none, 1 X1, 2 X2.
    std::array<int, kGainCount> channel{};
    // Whether the controller has gains to report. Never written.
    bool adjustable = false;
    Stabiliser stabiliser = Stabiliser::Off;
    std::array<std::int32_t, kValueCount> values{};

    static FblKnobRecord read(ByteReader in);
    void write(ByteWriter out) const;
};

// The stabiliser's advanced values: the block of CMDCLASS_FLYBARLESS.
struct FblAdvancedRecord {
    static constexpr std::size_t kValueCount = 4;

    std::array<std::uint16_t, kValueCount> values{};

    static FblAdvancedRecord read(ByteReader in);
    void write(ByteWriter out) const;
};

// The payload of CMDCLASS_PARMPING, which tells the controller how the page's "Status" is set.
struct ParameterPing {
    enum class Status : std::uint32_t { None = 0, Off = 1, On = 2 };

    Status status = Status::None;

    void write(ByteWriter out) const;
};
