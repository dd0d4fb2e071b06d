#pragma once

#include "common/byte_io.h"

// Where the IMU and the GPS antenna sit on the airframe, measured from its centre of gravity.
// Wire units: metres. The page shows centimetres.
struct MountRecord {
    struct Offset {
        float x = 0, y = 0, z = 0;
    };
    // Where the arrow on the IMU points.
    enum class Orientation : std::uint32_t { Forward, Right, Backward, Left };

    Offset imu{}, gps{};
    Orientation orientation = Orientation::Forward;

    static MountRecord read(ByteReader in);
    void write(ByteWriter out) const;
};
