#include "core/command.h"

#include "core/host_log.h"

namespace kiv_core {

// The record is packed, so its fields are copied out before anything takes a reference to them.
Command::Command(const CommandRecord& record)
    : retries(record.retries), interval(std::uint16_t{record.intervalMs}),
      timeout(std::uint32_t{record.timeoutMs}), commandId(record.commandId), replyId(record.replyId)
{
    if (const std::uint8_t* bytes = record.frame)
        frame.assign(bytes, bytes + record.frameLength);
}

void logRetry(const Command& command, int attempt)
{
    logFormat(kStep, L"try 0x%04x %d time, total:%d\n", command.commandId, attempt,
              command.retries);
}

void reportOutcome(CoreCallback callback, int missionCode, const Command* failed)
{
    if (failed)
        callback(COREMSG_MISSION_FAILED, missionCode,
                 packHalves(failed->commandId, failed->replyId));
    else
        callback(COREMSG_MISSION_DONE, missionCode, 0);
}

} // namespace kiv_core
