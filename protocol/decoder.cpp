#include "protocol/decoder.h"

#include "common/link_frame.h"

#include <algorithm>

namespace kiv_protocol {
namespace {

// A shorter frame waits until this many bytes have come, counted from its header.
constexpr int kLeastBytes = 35;
// Bounds the buffer, which between slices holds less than one frame.
constexpr std::size_t kSliceSize = 4096;

} // namespace

bool Decoder::Analyze(const std::uint8_t* data, unsigned count, DecodedFrames* frames)
{
    const std::size_t before = frames->size();
    ByteReader input({data, count});
    for (Bytes slice; !(slice = input.bytes(kSliceSize)).empty();)
        analyzeSlice(slice, frames);
    return frames->size() > before;
}

int Decoder::TypeOfReply(int replyId) const
{
    const auto entry = types_.find(replyId);
    return entry == types_.end() ? -1 : entry->second;
}

int Decoder::lengthAt(int pos) const
{
    return ByteReader(buffer_, pos + LinkFrame::kLengthAt).u16() + int{LinkFrame::kHeader.size()};
}

void Decoder::analyzeSlice(Bytes slice, DecodedFrames* frames)
{
    const int judged = static_cast<int>(buffer_.size());
    buffer_.insert(buffer_.end(), slice.begin(), slice.end());
    const int spent = findCompleted(judged);
    std::ranges::sort(completed_);
    for (auto [end, pos] : completed_) {
        if (DecodedFrame frame; ExtractFrame(&pos, &frame))
            frames->push_back(frame);
    }
    buffer_.erase(buffer_.begin(), buffer_.begin() + spent);
}

int Decoder::findCompleted(int judged)
{
    completed_.clear();
    const int size = static_cast<int>(buffer_.size());
    int firstOpen = size;
    int pos = 0;
    while (FindHeader(&pos)) {
        const int length = lengthAt(pos);
        const int end = pos + std::max(length, kLeastBytes);
        if (end > size)
            firstOpen = std::min(firstOpen, pos);
        else if (end > judged)
            completed_.emplace_back(end, pos);
        pos += ChecksFrames() ? 1 : length;
    }
    // The last few bytes may be the beginning of a header.
    return std::min(firstOpen, std::max(pos, size - (kLeadSize - 1)));
}

} // namespace kiv_protocol
