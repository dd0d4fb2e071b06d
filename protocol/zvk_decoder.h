#pragma once

#include "protocol/orvoone_decoder.h"

namespace kiv_zvk {

// A decoder that drops frames with a wrong CRC.
class ZvkDecoder : public kiv_orvoone::OrvooneDecoder {
public:
    explicit ZvkDecoder(bool crcOn) : crcOn_(crcOn) {}

protected:
    bool ExtractFrame(int* pos, DecodedFrame* out) const override;
    bool ChecksFrames() const override { return crcOn_; }

private:
    bool crcOn_;
};

} // namespace kiv_zvk
