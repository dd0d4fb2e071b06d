#include "protocol/orvoone_decoder.h"

#include "protocol/class_table.h"

#include <algorithm>
#include <cstring>

namespace kiv_orvoone {
namespace {

using LinkFrame::kHeader;

constexpr int kShortestFrame = LinkFrame::kPayloadAt + LinkFrame::kTrailerSize;
constexpr int kLongestFrame = 1024;

} // namespace

OrvooneDecoder::OrvooneDecoder()
{
    FillTypeTable();
}

bool OrvooneDecoder::FindHeader(int* pos) const
{
    const std::uint8_t* bytes = buffer().data();
    const int limit = static_cast<int>(buffer().size()) - (kLeadSize - 1);
    for (int at = *pos; at < limit; ++at) {
        const void* first = std::memchr(bytes + at, kHeader.front(), limit - at);
        if (!first)
            break;
        at = static_cast<int>(static_cast<const std::uint8_t*>(first) - bytes);
        if (!std::equal(kHeader.begin(), kHeader.end(), bytes + at))
            continue;
        // A repeated header reads as a length far too great, so only its last copy counts.
        if (const int length = lengthAt(at); length >= kShortestFrame && length <= kLongestFrame) {
            *pos = at;
            return true;
        }
    }
    return false;
}

bool OrvooneDecoder::ExtractFrame(int* pos, DecodedFrame* out) const
{
    const Bytes frame = buffer().subspan(*pos, lengthAt(*pos));
    const int type = TypeOfReply(ByteReader(frame, LinkFrame::kCommandIdAt).u16());
    *out = {.type = static_cast<std::uint16_t>(type < 0 ? kUnknownFrameType : type),
            .frame = new std::uint8_t[frame.size()],
            .length = static_cast<std::uint16_t>(frame.size())};
    std::copy(frame.begin(), frame.end(), out->frame);
    *pos += out->length;
    return true;
}

void OrvooneDecoder::FillTypeTable()
{
    for (const ClassRow& row : kClassTable) {
        addType(row.replyId, row.cmdClass);
        if (row.otherReplyId)
            addType(*row.otherReplyId, row.cmdClass);
    }
}

} // namespace kiv_orvoone
