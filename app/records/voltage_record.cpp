#include "app/records/voltage_record.h"

namespace {
constexpr std::uint16_t kCalibrationMarker = 99;
constexpr std::size_t kCalibrationSize = 4;
} // namespace

VOLTAGE VOLTAGE::read(ByteReader in)
{
    VOLTAGE record;
    in.skip(kCalibrationSize);
    record.loss = in.u16();
    record.firstLoaded = in.u16();
    record.cells = in.u16();
    std::ranges::copy(in.bytes(record.reserved.size()), record.reserved.begin());
    record.secondLoaded = in.u16();
    record.action = static_cast<Action>(in.u8());
    record.protectionOn = in.u8() != 0;
    return record;
}

void VOLTAGE::write(ByteWriter out) const
{
    out.u16(calibration ? kCalibrationMarker : 0);
    out.u16(calibration.value_or(0));
    out.u16(loss);
    out.u16(firstLoaded);
    out.u16(cells);
    out.bytes(reserved);
    out.u16(secondLoaded);
    out.u8(static_cast<std::uint8_t>(action));
    out.u8(protectionOn ? 1 : 0);
}
