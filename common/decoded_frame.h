#pragma once

#include <cstdint>
#include <vector>

#pragma pack(push, 1)
// One intact frame from the controller, header to CRC.
struct DecodedFrame {
    // A CmdClass, or kUnknownFrameType.
    std::uint16_t type = 0;
    // From new[]; whoever receives the record frees it.
    std::uint8_t* frame = nullptr;
    std::uint16_t length = 0;
};
#pragma pack(pop)

using DecodedFrames = std::vector<DecodedFrame>;
