#pragma once

#include "common/command_record.h"

#include <cstdint>

namespace kiv_protocol {

// Lays out empty requests: header, length, head byte and command id, and zeros elsewhere.
class FrameBuilder {
public:
    // The record's frame comes from new[] and is the caller's to free.
    void Make(std::uint16_t size, CommandRecord* out, std::uint16_t commandId,
              std::uint16_t replyId, std::uint16_t intervalMs, std::uint32_t timeoutMs) const;

private:
    static void WriteHeader(std::uint8_t* frame);
    static void MakeRecord(std::uint16_t intervalMs, std::uint16_t commandId, std::uint16_t replyId,
                           const std::uint8_t* frame, std::uint16_t length, CommandRecord* out,
                           std::uint32_t timeoutMs);
};

} // namespace kiv_protocol
