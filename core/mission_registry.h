#pragma once

#include "core/command_poster.h"
#include "core/mission_queue.h"

#include <memory>

namespace kiv_core {

// Collects the open transaction, and keeps count of those that have been handed to the queue.
class MissionRegistry {
public:
    MissionRegistry(MissionQueue& queue, AbstractSender& link, CoreCallback callback)
        : queue_(queue), link_(link), callback_(callback)
    {}

    // Drops a transaction that is still open.
    void Begin(int missionCode);
    // Both are false without an open transaction.
    bool Add(Command command);
    bool End();
    // True from End until just before the outcome, so the host can answer that with a new one.
    bool IsExecuting() const { return unfinished_ > 0; }

private:
    void Run(const CommandPoster& poster);

    MissionQueue& queue_;
    AbstractSender& link_;
    const CoreCallback callback_;
    std::mutex mutex_;
    std::unique_ptr<CommandPoster> open_;
    std::atomic<int> unfinished_ = 0;
};

} // namespace kiv_core
