#pragma once

#include "common/command_record.h"

#include <cstdint>

// The CRC-16 that ends every frame. It covers the bytes between the header and the trailer.
namespace kiv_protocol {

// For the whole process. Set it before other threads use the plug-in.
void SetCrcSeed(std::uint16_t seed);

std::uint16_t FrameCrc16(const std::uint8_t* data, int count, std::uint16_t seed);

// `from` is the byte behind the header, and `count` leaves the trailer out. 1, or -1 for null.
int SealFrame(std::uint8_t* from, std::uint16_t count, std::uint16_t* newLength);
void SealRecord(const CommandRecord& record);

// Here `count` includes the trailer. 1 for a good CRC, 0 for a bad one, -1 when there is none.
int CheckFrame(const std::uint8_t* from, std::uint16_t count);

} // namespace kiv_protocol
