#pragma once

#include "common/byte_io.h"

// The camera gimbal's settings. The block's first word is not ours and is written as zero.
struct GIMBAL {
    struct Servo {
        std::int32_t min = 0;
        std::int32_t center = 0;
        std::int32_t max = 0;
        // Ten times the gain that the page shows; the sign is the direction.
        float gain = 0;
    };

    std::uint16_t pitchSpeed = 0;
    Servo pitch;
    Servo roll;

    static GIMBAL read(ByteReader in);
    void write(ByteWriter out) const;
};
