#include "app/records/receiver_record.h"

RECEIVER RECEIVER::fromWord(std::uint16_t word)
{
    return {static_cast<ReceiverType>(word & 0xFF), static_cast<CutOffType>(word >> 8)};
}

void RECEIVER::write(ByteWriter out) const
{
    out.u8(static_cast<std::uint8_t>(type));
    out.u8(static_cast<std::uint8_t>(cutOff));
}
