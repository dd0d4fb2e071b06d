#pragma once

#include "protocol/class_table.h"
#include "protocol/frame_builder.h"

#include <memory>
#include <unordered_map>

namespace kiv_orvoone {

// Gives out numbered requests by command class. Any thread may use it.
class CommandPool {
public:
    explicit CommandPool(std::unique_ptr<kiv_protocol::FrameBuilder> builder);
    virtual ~CommandPool();

    // The frame is the calling thread's copy. It lasts as long as that thread, and changes only
    // when that thread acquires the same class again.
    virtual bool Acquire(int cmdClass, CommandRecord* out) const;
    // The frame is new, unsealed and the caller's.
    virtual bool Build(int type, CommandRecord* out) const;

private:
    CommandRecord make(const Request& request, std::uint16_t replyId) const;

    std::unique_ptr<kiv_protocol::FrameBuilder> builder_;
    // Patterns only: their frames are never handed out.
    std::unordered_map<int, CommandRecord> prebuilt_;
};

} // namespace kiv_orvoone
