#include "protocol/zvk_decoder.h"

#include "common/link_frame.h"
#include "protocol/frame_crc.h"

namespace kiv_zvk {

bool ZvkDecoder::ExtractFrame(int* pos, DecodedFrame* out) const
{
    const Bytes body = buffer().subspan(*pos, lengthAt(*pos)).subspan(LinkFrame::kLengthAt);
    if (crcOn_ && kiv_protocol::CheckFrame(body.data(), body.size()) != 1)
        return false;
    return OrvooneDecoder::ExtractFrame(pos, out);
}

} // namespace kiv_zvk
