#pragma once

#include "core/mission_queue.h"

namespace kiv_core {

// Sends single commands, each as often as its retry count says.
class CommandSender {
public:
    CommandSender(MissionQueue& queue, AbstractSender& link, CoreCallback callback)
        : queue_(queue), link_(link), callback_(callback)
    {}

    void AloneMission(int missionCode, Command command);
    void PostMission(const Command& command) { link_.PostFrame(command); }
    // True until the outcome of the last command has been reported.
    bool IsExecuting() const { return unfinished_ > 0; }

private:
    void Run(int missionCode, const Command& command, bool behindAnother);
    bool Deliver(const Command& command);

    MissionQueue& queue_;
    AbstractSender& link_;
    const CoreCallback callback_;
    std::atomic<int> unfinished_ = 0;
};

} // namespace kiv_core
