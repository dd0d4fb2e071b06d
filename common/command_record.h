#pragma once

#include <cstdint>

#pragma pack(push, 1)
// Carries one request from the plug-in through a page to core.
struct CommandRecord {
    // Set when `frame` came from new[] and belongs to whoever holds the record. Handing the record
    // to core passes the frame on, whether core accepts it or not.
    std::uint8_t ownsFrame = 0;
    std::uint16_t retries = 0;
    // The pause between attempts, and the period when the heartbeat polls this request.
    std::uint16_t intervalMs = 0;
    std::uint32_t timeoutMs = 0;
    std::uint16_t commandId = 0;
    std::uint16_t replyId = 0;
    std::uint8_t* frame = nullptr;
    std::uint16_t frameLength = 0;
};
#pragma pack(pop)

inline void freeOwnedFrame(const CommandRecord& record)
{
    if (record.ownsFrame)
        delete[] record.frame;
}
