#include "tests/support/simulator/wire.h"

#include <algorithm>

namespace sim {
namespace {

constexpr std::array<std::uint8_t, 4> kHeader{0x55, 0xAA, 0x55, 0xAA};
constexpr std::size_t kDataOffset = 30;
constexpr std::size_t kTrailerSize = 4;
constexpr std::size_t kShortestRequest = 34;
constexpr std::size_t kLongestRequest = 291;

std::uint16_t crcOfFrame(const Bytes& frame)
{
    return crc16(slice(frame, kHeader.size(), frame.size() - kHeader.size() - kTrailerSize));
}

std::uint16_t statusWord(const Status& status)
{
    return status.failSafe << 15 | status.fblOn << 13 | status.governorControl << 12 |
           static_cast<int>(status.controlMode) << 10 | status.gpsVariant << 8 |
           status.headingHold << 7 | (status.gyroGain & 0x7F);
}

Request requestOf(const Bytes& frame)
{
    return {.command = valueAt<std::uint16_t>(frame, 9),
            .flags = valueAt<std::uint16_t>(frame, 11),
            .sequence = valueAt<std::uint16_t>(frame, 7),
            .frame = frame,
            .data = slice(frame, kDataOffset, frame.size() - kDataOffset - kTrailerSize),
            .received = Clock::now()};
}

} // namespace

Bytes slice(const Bytes& bytes, std::size_t offset, std::size_t count)
{
    Bytes part(count);
    if (offset < bytes.size())
        std::copy_n(&bytes[offset], std::min(count, bytes.size() - offset), part.begin());
    return part;
}

void put(Bytes& bytes, std::size_t offset, const Bytes& part)
{
    bytes.resize(std::max(bytes.size(), offset + part.size()));
    std::ranges::copy(part, bytes.data() + offset);
}

Bytes toBytes(const std::string& text)
{
    return {text.begin(), text.end()};
}

std::uint16_t crc16(const Bytes& bytes)
{
    std::uint16_t crc = 0x4503;
    for (const std::uint8_t byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ ((crc & 1) != 0 ? 0x8408 : 0);
    }
    return crc;
}

std::optional<Request> takeRequest(Bytes& stream)
{
    for (; stream.size() >= kShortestRequest; stream.erase(stream.begin())) {
        const std::size_t size = kHeader.size() + valueAt<std::uint16_t>(stream, 4);
        if (!std::equal(kHeader.begin(), kHeader.end(), stream.begin()) ||
            size < kShortestRequest || size > kLongestRequest)
            continue;
        if (stream.size() < size)
            break;
        const Bytes frame = slice(stream, 0, size);
        if (crcOfFrame(frame) == valueAt<std::uint16_t>(frame, size - 2)) {
            stream = slice(stream, size, stream.size() - size);
            return requestOf(frame);
        }
    }
    return std::nullopt;
}

Bytes frameOf(const Reply& reply, const Status& status)
{
    Bytes frame(kDataOffset + 1 + reply.data.size() + kTrailerSize);
    const auto length = static_cast<std::uint16_t>(frame.size() - kHeader.size());
    put(frame, 0,
        pack(kHeader, length, std::uint8_t{1}, reply.sequence, reply.id, statusWord(status)));
    put(frame, 14, pack(status.version));
    put(frame, 18, slice(toBytes(status.hardwareText), 0, 8));
    frame[26] = status.errorCode;
    frame[kDataOffset] = reply.result;
    put(frame, kDataOffset + 1, reply.data);
    put(frame, frame.size() - 2, pack(crcOfFrame(frame)));
    return frame;
}

} // namespace sim
