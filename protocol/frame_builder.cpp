#include "protocol/frame_builder.h"

#include "common/byte_io.h"
#include "common/link_frame.h"

#include <algorithm>
#include <vector>

namespace kiv_protocol {
namespace {

constexpr std::uint8_t kHeadByte = 1;
constexpr std::uint16_t kRetries = 3;

} // namespace

void FrameBuilder::Make(std::uint16_t size, CommandRecord* out, std::uint16_t commandId,
                        std::uint16_t replyId, std::uint16_t intervalMs,
                        std::uint32_t timeoutMs) const
{
    std::vector<std::uint8_t> frame(size);
    WriteHeader(frame.data());
    ByteWriter(frame, LinkFrame::kLengthAt).u16(size - LinkFrame::kHeader.size());
    ByteWriter(frame, LinkFrame::kHeadByteAt).u8(kHeadByte);
    ByteWriter(frame, LinkFrame::kCommandIdAt).u16(commandId);
    MakeRecord(intervalMs, commandId, replyId, frame.data(), size, out, timeoutMs);
}

void FrameBuilder::WriteHeader(std::uint8_t* frame)
{
    std::ranges::copy(LinkFrame::kHeader, frame);
}

void FrameBuilder::MakeRecord(std::uint16_t intervalMs, std::uint16_t commandId,
                              std::uint16_t replyId, const std::uint8_t* frame,
                              std::uint16_t length, CommandRecord* out, std::uint32_t timeoutMs)
{
    *out = {.retries = kRetries,
            .intervalMs = intervalMs,
            .timeoutMs = timeoutMs,
            .commandId = commandId,
            .replyId = replyId,
            .frame = new std::uint8_t[length],
            .frameLength = length};
    std::copy_n(frame, length, out->frame);
}

} // namespace kiv_protocol
