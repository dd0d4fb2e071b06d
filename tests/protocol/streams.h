#pragma once

#include "common/byte_io.h"
#include "common/decoded_frame.h"

#include <vector>

// Byte streams for the decoder's tests, fuzzer and benchmark, made without the plug-in's help.
namespace streams {

using Stream = std::vector<std::uint8_t>;
using Frames = std::vector<Stream>;

inline constexpr std::uint16_t kSeed = 0x4503;

// Bit by bit, so that it shares no table with the plug-in.
inline std::uint16_t crcOf(Bytes bytes, std::uint16_t crc = kSeed)
{
    for (const std::uint8_t byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 1 ? crc >> 1 ^ 0x8408 : crc >> 1;
    }
    return crc;
}

inline Stream sealed(Stream frame, std::uint16_t seed = kSeed)
{
    ByteWriter(frame, frame.size() - 2).u16(crcOf(Bytes(frame).subspan(4, frame.size() - 8), seed));
    return frame;
}

// A header that announces a frame of `total` bytes.
inline Stream lead(std::size_t total)
{
    Stream bytes{0x55, 0xAA, 0x55, 0xAA, 0, 0};
    ByteWriter(bytes, 4).u16(total - 4);
    return bytes;
}

inline Stream reply(std::size_t total, std::uint16_t replyId = 258, Bytes payload = {})
{
    Stream frame = lead(total);
    frame.resize(total);
    ByteWriter(frame, 9).u16(replyId);
    ByteWriter(frame, 13).bytes(payload);
    return sealed(frame);
}

inline Stream join(const Frames& parts)
{
    Stream stream;
    for (const Stream& part : parts)
        stream.insert(stream.end(), part.begin(), part.end());
    return stream;
}

// Feeds the stream in pieces to `analyze`, which is called like AnalyzeRawData.
template <typename Analyze>
Frames decodeInPieces(Bytes stream, std::size_t pieceSize, Analyze analyze)
{
    DecodedFrames decoded;
    int productId = 0;
    ByteReader input(stream);
    for (Bytes piece; !(piece = input.bytes(pieceSize)).empty();)
        analyze(piece.data(), static_cast<int>(piece.size()), &productId, &decoded);

    Frames frames;
    for (const DecodedFrame& record : decoded) {
        const std::uint8_t* bytes = record.frame;
        frames.emplace_back(bytes, bytes + record.length);
        delete[] bytes;
    }
    return frames;
}

} // namespace streams
