#include "app/records/tail_gyro_record.h"

namespace {

constexpr unsigned kServoTypeMask = 0b111;

} // namespace

TailGyroRecord TailGyroRecord::read(ByteReader in)
{
    TailGyroRecord record;
    record.direction = static_cast<Direction>(in.u8());
    in.skip(1);
    record.limit = {in.u8(), in.u8()};
    in.skip(1);
    record.headHoldingGain = in.f32();
    return record;
}

void TailGyroRecord::write(ByteWriter out) const
{
    out.u8(static_cast<std::uint8_t>(direction));
    out.skip(1);
    out.bytes(limit);
}

ServoTypeRecord ServoTypeRecord::fromWord(std::uint16_t word)
{
    return {static_cast<TailServoType>(word & kServoTypeMask)};
}

void ServoTypeRecord::write(ByteWriter out) const
{
    out.u16(static_cast<std::uint16_t>(type));
}
