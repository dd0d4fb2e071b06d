#include "app/records/flybarless_record.h"

namespace {

constexpr unsigned kChannelBits = 2;
constexpr int kChannelMask = 0b11;
constexpr int kAdjustableBit = 0x8000;
constexpr std::uint32_t kPingSubject = 1;

} // namespace

FblKnobRecord FblKnobRecord::read(ByteReader in)
{
    FblKnobRecord record;
    const int word = in.u16();
    for (std::size_t gain = 0; gain < kGainCount; ++gain)
        record.channel[gain] = word >> gain * kChannelBits & kChannelMask;
    record.adjustable = (word & kAdjustableBit) != 0;
    record.stabiliser = static_cast<Stabiliser>(in.u8());
    for (std::int32_t& value : record.values)
        value = in.i32();
    return record;
}

void FblKnobRecord::write(ByteWriter out) const
{
    int word = 0;
    for (std::size_t gain = 0; gain < kGainCount; ++gain)
        word |= (channel[gain] & kChannelMask) << gain * kChannelBits;
    out.u16(static_cast<std::uint16_t>(word));
    out.u8(static_cast<std::uint8_t>(stabiliser));
    for (const std::int32_t value : values)
        out.i32(value);
}

FblAdvancedRecord FblAdvancedRecord::read(ByteReader in)
{
    return {{in.u16(), in.u16(), in.u16(), in.u16()}};
}

void FblAdvancedRecord::write(ByteWriter out) const
{
    for (const std::uint16_t value : values)
        out.u16(value);
}

void ParameterPing::write(ByteWriter out) const
{
    out.u32(kPingSubject);
    out.u32(static_cast<std::uint32_t>(status));
}
