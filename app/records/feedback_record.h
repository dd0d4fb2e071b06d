#pragma once

#include "common/byte_io.h"

// Asks the controller to move the outputs of one axis: the payload of CMDCLASS_FEEDBACK.
struct FeedbackRequest {
    // 1 to 4.
    std::uint16_t step = 0;

    void write(ByteWriter out) const { out.u16(step); }
};

// How far the controller has come with that step.
struct FeedbackRecord {
    std::uint16_t step = 0;
    std::uint16_t percent = 0;

    bool done() const { return percent == 100; }

    static FeedbackRecord fromWord(std::uint32_t word)
    {
        return {static_cast<std::uint16_t>(word), static_cast<std::uint16_t>(word >> 16)};
    }
};
