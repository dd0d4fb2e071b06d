#pragma once

#include "common/byte_io.h"

#include <cstdint>

// The controller may report numbers beyond those named in these two.
enum class ReceiverType : std::uint8_t { None = 0, Tradition = 1, SerialBus = 2, Ppm = 3 };
enum class CutOffType : std::uint8_t { Immediately = 0, Intelligent = 1 };

// How the receiver is connected and how the motors stop: the block of CMDCLASS_RECEIVER.
struct RECEIVER {
    ReceiverType type = ReceiverType::None;
    CutOffType cutOff = CutOffType::Immediately;

    // The device model keeps the block's two bytes as one little-endian word.
    static RECEIVER fromWord(std::uint16_t word);
    void write(ByteWriter out) const;
};
