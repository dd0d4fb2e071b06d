#pragma once

#include "common/byte_io.h"

struct PackedFirmwareVersion {
    std::uint32_t packed = 0;

    unsigned major() const { return packed >> 24; }
    unsigned minor() const { return packed >> 16 & 0xFF; }
    unsigned build() const { return packed & 0xFFFF; }
};

// The first and the last of the twelve words of the controller's device information.
struct VersionRecord {
    std::uint32_t hardwareId = 0;
    PackedFirmwareVersion firmware;

    static VersionRecord read(ByteReader in)
    {
        const std::uint32_t hardwareId = in.u32();
        in.skip(10 * sizeof(std::uint32_t));
        return {hardwareId, {in.u32()}};
    }
};
