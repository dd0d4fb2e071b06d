#pragma once

#include "core/device_pulser.h"

#include <deque>
#include <functional>

namespace kiv_core {

// Runs single commands and transactions one at a time, in the order given, with the heartbeat
// suspended until the last of them is over.
class MissionQueue final : public kiv_common::Thread {
public:
    // Sends its commands and reports its outcome.
    using Mission = std::function<void()>;

    MissionQueue(DevicePulser& pulser, CoreCallback callback) : pulser_(pulser), callback_(callback)
    {}
    ~MissionQueue() override { Stop(true); }

    // Reports the beginning first, on the caller's thread, so that nothing can overtake it.
    void Submit(int missionCode, Mission mission);

private:
    void RunOnce() override;
    void OnEnd() override;
    Mission Take();
    void RunAll();

    DevicePulser& pulser_;
    const CoreCallback callback_;
    std::mutex mutex_;
    std::deque<Mission> waiting_;
};

} // namespace kiv_core
