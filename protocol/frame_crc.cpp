#include "protocol/frame_crc.h"

#include "common/byte_io.h"
#include "common/link_frame.h"

#include <array>

namespace kiv_protocol {
namespace {

using LinkFrame::kTrailerSize;

constexpr std::uint16_t kReflectedPolynomial = 0x8408;
constexpr std::size_t kCrcSize = 2;

constexpr auto kCrcTable = [] {
    std::array<std::uint16_t, 256> table{};
    for (unsigned byte = 0; byte < table.size(); ++byte) {
        unsigned entry = byte;
        for (int bit = 0; bit < 8; ++bit)
            entry = entry >> 1 ^ (entry & 1 ? kReflectedPolynomial : 0);
        table[byte] = static_cast<std::uint16_t>(entry);
    }
    return table;
}();

std::uint16_t crcSeed = 0x4503;

} // namespace

void SetCrcSeed(std::uint16_t seed)
{
    crcSeed = seed;
}

std::uint16_t FrameCrc16(const std::uint8_t* data, int count, std::uint16_t seed)
{
    if (!data)
        return 0xFFFF;
    unsigned crc = seed;
    for (int i = 0; i < count; ++i)
        crc = kCrcTable[(crc ^ data[i]) & 0xFF] ^ crc >> 8;
    return static_cast<std::uint16_t>(crc);
}

int SealFrame(std::uint8_t* from, std::uint16_t count, std::uint16_t* newLength)
{
    if (!from)
        return -1;
    *newLength = count + kTrailerSize;
    ByteWriter({from, *newLength}, *newLength - kCrcSize).u16(FrameCrc16(from, count, crcSeed));
    return 1;
}

void SealRecord(const CommandRecord& record)
{
    constexpr std::size_t kUncovered = LinkFrame::kLengthAt + kTrailerSize;
    std::uint16_t sealed = 0;
    if (record.frame && record.frameLength >= kUncovered)
        SealFrame(record.frame + LinkFrame::kLengthAt, record.frameLength - kUncovered, &sealed);
}

int CheckFrame(const std::uint8_t* from, std::uint16_t count)
{
    if (!from || count <= kCrcSize)
        return -1;
    const std::uint16_t stored = ByteReader({from, count}, count - kCrcSize).u16();
    return FrameCrc16(from, count - int{kTrailerSize}, crcSeed) == stored;
}

} // namespace kiv_protocol
