#pragma once

#include "protocol/decoder.h"

namespace kiv_orvoone {

// Knows this controller's frame layout and reply ids, but not its CRC.
class OrvooneDecoder : public kiv_protocol::Decoder {
public:
    OrvooneDecoder();

protected:
    bool FindHeader(int* pos) const override;
    bool ExtractFrame(int* pos, DecodedFrame* out) const override;
    void FillTypeTable() final;
};

} // namespace kiv_orvoone
