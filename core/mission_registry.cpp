#include "core/mission_registry.h"

#include "core/host_log.h"

namespace kiv_core {

void MissionRegistry::Begin(int missionCode)
{
    const std::lock_guard lock(mutex_);
    open_ = std::make_unique<CommandPoster>(missionCode, link_, callback_);
}

bool MissionRegistry::Add(Command command)
{
    const std::lock_guard lock(mutex_);
    if (open_)
        open_->Add(std::move(command));
    return open_ != nullptr;
}

bool MissionRegistry::End()
{
    std::unique_lock lock(mutex_);
    const std::shared_ptr<const CommandPoster> poster = std::move(open_);
    lock.unlock();
    if (!poster)
        return false;
    ++unfinished_;
    queue_.Submit(poster->MissionCode(), [this, poster] { Run(*poster); });
    return true;
}

void MissionRegistry::Run(const CommandPoster& poster)
{
    const Command* failed = poster.SendAll();
    --unfinished_;
    reportOutcome(callback_, poster.MissionCode(), failed);
    logFormat(kProgress, L"CommandPoster END\n");
}

} // namespace kiv_core
