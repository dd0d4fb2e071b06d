#pragma once

#include "common/byte_io.h"
#include "common/decoded_frame.h"

#include <unordered_map>
#include <utility>
#include <vector>

namespace kiv_protocol {

// Finds the frames in a stream of bytes. One thread at a time may use it.
//
// Each header is judged once, at the byte that completes its frame, and apart from every other
// header. So a false header holds nothing up, and the result does not depend on how the stream
// was cut into pieces.
class Decoder {
public:
    virtual ~Decoder() = default;

    // Appends the frames that these bytes complete; false when there are none.
    bool Analyze(const std::uint8_t* data, unsigned count, DecodedFrames* frames);

protected:
    // Moves `pos` on to the next header that is followed by a possible length.
    virtual bool FindHeader(int* pos) const = 0;
    // Copies the complete frame at `pos` and moves `pos` behind it; false when it is damaged.
    virtual bool ExtractFrame(int* pos, DecodedFrame* out) const = 0;
    virtual void FillTypeTable() = 0;
    // -1 for an unknown id.
    virtual int TypeOfReply(int replyId) const;
    // Whether ExtractFrame can tell a false header from a true one. If it cannot, a length is
    // taken at its word and the bytes that it covers are not searched.
    virtual bool ChecksFrames() const { return false; }

    void addType(int replyId, int type) { types_[replyId] = type; }
    Bytes buffer() const { return buffer_; }
    // The total length that the header at `pos` announces.
    int lengthAt(int pos) const;

    // The header and the length field.
    static constexpr int kLeadSize = 6;

private:
    void analyzeSlice(Bytes slice, DecodedFrames* frames);
    // Lists the frames that became complete behind the first `judged` bytes. Returns how many
    // bytes at the front no later frame can need.
    int findCompleted(int judged);

    std::unordered_map<int, int> types_;
    std::vector<std::uint8_t> buffer_;
    // Where each frame became complete, and where it starts.
    std::vector<std::pair<int, int>> completed_;
};

} // namespace kiv_protocol
