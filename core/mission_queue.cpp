#include "core/mission_queue.h"

namespace kiv_core {

void MissionQueue::Submit(int missionCode, Mission mission)
{
    callback_(COREMSG_MISSION_BEGIN, missionCode, 0);
    {
        const std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(mission));
    }
    Wake();
}

void MissionQueue::RunOnce()
{
    RunAll();
    SleepUntilWoken();
}

// On the cancelled link each mission that is left fails at once, and so still gets its outcome.
void MissionQueue::OnEnd()
{
    RunAll();
}

MissionQueue::Mission MissionQueue::Take()
{
    const std::lock_guard lock(mutex_);
    if (waiting_.empty())
        return {};
    Mission next = std::move(waiting_.front());
    waiting_.pop_front();
    return next;
}

void MissionQueue::RunAll()
{
    Mission mission = Take();
    if (!mission)
        return;
    pulser_.Suspend();
    for (; mission; mission = Take())
        mission();
    pulser_.Resume();
}

} // namespace kiv_core
