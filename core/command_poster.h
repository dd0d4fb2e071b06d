#pragma once

#include "core/abstract_sender.h"

namespace kiv_core {

// One transaction: commands that are sent in order until one stays unanswered.
class CommandPoster {
public:
    CommandPoster(int missionCode, AbstractSender& link, CoreCallback callback)
        : missionCode_(missionCode), link_(link), callback_(callback)
    {}

    int MissionCode() const { return missionCode_; }
    void Add(Command command) { commands_.push_back(std::move(command)); }
    // Reports progress after each reply. Gives the command that got none, or null.
    const Command* SendAll() const;

private:
    bool Deliver(const Command& command, bool sameReplyNext) const;

    const int missionCode_;
    AbstractSender& link_;
    const CoreCallback callback_;
    std::vector<Command> commands_;
};

} // namespace kiv_core
