#pragma once

#include "common/command_record.h"
#include "common/core_message.h"

#include <chrono>
#include <vector>

namespace kiv_core {

// A request with its own copy of the frame, so that nobody can change or free it before it is sent.
struct Command {
    explicit Command(const CommandRecord& record);

    int retries;
    std::chrono::milliseconds interval;
    std::chrono::milliseconds timeout;
    std::uint16_t commandId;
    std::uint16_t replyId;
    std::vector<std::uint8_t> frame;
};

void logRetry(const Command& command, int attempt);

// Reports how a mission ended: with the command that went unanswered, or with null.
void reportOutcome(CoreCallback callback, int missionCode, const Command* failed);

} // namespace kiv_core
