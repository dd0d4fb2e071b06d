#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// Where things lie in a frame of the serial link. Every field is little-endian.
namespace LinkFrame {

inline constexpr std::array<std::uint8_t, 4> kHeader{0x55, 0xAA, 0x55, 0xAA};

// The length field counts the bytes behind the header.
inline constexpr std::size_t kLengthAt = 4;
inline constexpr std::size_t kHeadByteAt = 6;
inline constexpr std::size_t kSequenceAt = 7;
inline constexpr std::size_t kCommandIdAt = 9;
// In a reply this is the controller's status word.
inline constexpr std::size_t kFlagsAt = 11;
inline constexpr std::size_t kPayloadAt = 13;
// Two reserved bytes and the CRC end every frame.
inline constexpr std::size_t kTrailerSize = 4;

inline constexpr std::size_t kRequestDataAt = 30;
inline constexpr std::size_t kReplyStatusAt = 30;
inline constexpr std::size_t kReplyDataAt = 31;

inline constexpr std::uint16_t kRequestFlag = 0x8000;
// Asks for a block's default values in place of its current ones.
inline constexpr std::uint16_t kDefaultsFlag = 0x4000;

inline constexpr std::uint16_t kDeviceTextReplyId = 546;

} // namespace LinkFrame
