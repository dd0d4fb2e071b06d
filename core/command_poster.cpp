#include "core/command_poster.h"

#include "core/host_log.h"

namespace kiv_core {

const Command* CommandPoster::SendAll() const
{
    logFormat(kStep, L"%d Mission Start\n", missionCode_);
    const auto total = static_cast<std::uint16_t>(commands_.size());
    std::uint16_t done = 0;
    for (const Command& command : commands_) {
        const bool sameReplyNext =
            done + 1 < total && commands_[done + 1].replyId == command.replyId;
        if (!Deliver(command, sameReplyNext))
            return &command;
        callback_(COREMSG_MISSION_PROGRESS, missionCode_, packHalves(++done, total));
    }
    return nullptr;
}

// Here the retries come on top of the first attempt; for a single command they include it.
bool CommandPoster::Deliver(const Command& command, bool sameReplyNext) const
{
    int retry = 1;
    for (; !link_.SendAndWait(command); ++retry) {
        if (retry > command.retries || link_.IsCancelled())
            return false;
        logRetry(command, retry);
        link_.Rest(command.interval);
    }
    // A command that was sent twice may be answered twice. The second answer gets its time to pass,
    // or it would be taken for the next block's, and that block could be lost unnoticed.
    if (retry > 1 && sameReplyNext)
        link_.Rest(command.timeout);
    return true;
}

} // namespace kiv_core
