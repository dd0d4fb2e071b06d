#include "app/records/center_set_record.h"

namespace {

constexpr std::size_t kBytesBeforeCenters = 8;

} // namespace

StickPositions StickPositions::read(ByteReader in)
{
    return {{in.i16(), in.i16(), in.i16(), in.i16(), in.i16()}};
}

void StickPositions::write(ByteWriter out) const
{
    for (const std::int16_t value : values)
        out.i16(value);
}

CenterSetRecord CenterSetRecord::read(ByteReader in)
{
    CenterSetRecord record;
    record.confirmed = static_cast<Confirmation>(in.u8());
    record.method = static_cast<FailSafe>(in.u8());
    record.source = static_cast<Source>(in.u16());
    in.skip(kBytesBeforeCenters);
    record.centers = StickPositions::read(in);
    return record;
}

void CenterSetRecord::write(ByteWriter out) const
{
    out.u8(static_cast<std::uint8_t>(confirmed));
    out.u8(static_cast<std::uint8_t>(method));
    out.u16(static_cast<std::uint16_t>(source));
    out.skip(kBytesBeforeCenters);
    centers.write(out);
}
