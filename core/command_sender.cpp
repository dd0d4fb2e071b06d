#include "core/command_sender.h"

#include "core/host_log.h"

namespace kiv_core {
namespace {

constexpr int kRetryForever = 0xFFFF;

} // namespace

void CommandSender::AloneMission(int missionCode, Command command)
{
    const bool behindAnother = unfinished_++ > 0;
    queue_.Submit(missionCode, [this, missionCode, behindAnother, command = std::move(command)] {
        Run(missionCode, command, behindAnother);
    });
}

void CommandSender::Run(int missionCode, const Command& command, bool behindAnother)
{
    logFormat(kProgress, L"**************Begin %d Mission**************\n", missionCode);
    // If each took its time to fail, edits made with the cable out would pile up, and be written to
    // whichever controller is plugged in next.
    const bool stale = behindAnother && !link_.IsPortOpen() && command.retries != kRetryForever;
    reportOutcome(callback_, missionCode, !stale && Deliver(command) ? nullptr : &command);
    --unfinished_;
}

bool CommandSender::Deliver(const Command& command)
{
    for (int attempt = 0; attempt < command.retries;) {
        if (link_.SendAndWait(command))
            return true;
        link_.Rest(command.interval);
        if (link_.IsCancelled())
            return false;
        if (command.retries != kRetryForever)
            logRetry(command, attempt++);
    }
    // A command that asks for no attempt has not failed one.
    return command.retries == 0;
}

} // namespace kiv_core
