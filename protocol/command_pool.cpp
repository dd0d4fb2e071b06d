#include "protocol/command_pool.h"

#include "common/byte_io.h"

#include <algorithm>
#include <atomic>

namespace kiv_orvoone {
namespace {

constexpr std::size_t kClassCount =
    std::ranges::max(kClassTable, {}, &ClassRow::cmdClass).cmdClass + 1;

std::atomic<std::uint32_t> nextSequence = 0;

// A page may be flagging or sending its frame while the heartbeat acquires the same class.
thread_local std::array<std::array<std::uint8_t, kPrebuiltSize>, kClassCount> threadFrames;

void stamp(const CommandRecord& record)
{
    const std::span frame(record.frame, record.frameLength);
    ByteWriter(frame, LinkFrame::kSequenceAt).u16(static_cast<std::uint16_t>(nextSequence++));
    ByteWriter(frame, LinkFrame::kFlagsAt).u16(LinkFrame::kRequestFlag);
}

} // namespace

CommandPool::CommandPool(std::unique_ptr<kiv_protocol::FrameBuilder> builder)
    : builder_(std::move(builder))
{
    for (const ClassRow& row : kClassTable) {
        if (row.prebuilt)
            prebuilt_[row.cmdClass] = make(*row.prebuilt, row.replyId);
    }
}

CommandPool::~CommandPool()
{
    for (const auto& [cmdClass, record] : prebuilt_)
        delete[] record.frame;
}

bool CommandPool::Acquire(int cmdClass, CommandRecord* out) const
{
    const auto entry = prebuilt_.find(cmdClass);
    if (entry == prebuilt_.end())
        return false;
    *out = entry->second;
    out->frame = threadFrames[cmdClass].data();
    std::copy_n(entry->second.frame, kPrebuiltSize, out->frame);
    stamp(*out);
    return true;
}

bool CommandPool::Build(int type, CommandRecord* out) const
{
    const auto row = std::ranges::find(kClassTable, type, &ClassRow::cmdClass);
    if (row == kClassTable.end() || !row->built)
        return false;
    *out = make(*row->built, row->replyId);
    out->ownsFrame = 1;
    stamp(*out);
    return true;
}

CommandRecord CommandPool::make(const Request& request, std::uint16_t replyId) const
{
    CommandRecord record;
    builder_->Make(request.size, &record, request.commandId, replyId, request.intervalMs,
                   request.timeoutMs);
    return record;
}

} // namespace kiv_orvoone
