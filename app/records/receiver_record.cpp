#include "app/records/receiver_record.h"

RECEIVER RECEIVER::read(ByteReader in)
{
    return {static_cast<ReceiverType>(in.u8()), static_cast<CutOffType>(in.u8())};
}

void RECEIVER::write(ByteWriter out) const
{
    out.u8(static_cast<std::uint8_t>(type));
    out.u8(static_cast<std::uint8_t>(cutOff));
}
