#include "app/records/engine_record.h"

#include <limits>

namespace {

constexpr std::uint8_t kGovernorBit = 0x80;
constexpr std::uint8_t kFaultBit = 0x02;
constexpr std::int32_t kPeriodAtOneRpm = 1080000000;

EngineState stateOf(std::uint8_t flags)
{
    return {.governor = (flags & kGovernorBit) != 0, .fault = (flags & kFaultBit) != 0};
}

} // namespace

int EngineRecord::engineRpm() const
{
    // A blank or damaged block may hold any ratio, and even one that is no number.
    constexpr double kLargest = std::numeric_limits<int>::max();
    const double rpm = rotorRpm * double{gearRatio};
    return rpm > 0 ? static_cast<int>(std::min(rpm, kLargest)) : 0;
}

std::int32_t EngineRecord::targetPeriod() const
{
    return rotorRpm == 0 ? 0 : kPeriodAtOneRpm / rotorRpm;
}

EngineRecord EngineRecord::read(ByteReader in)
{
    in.skip(sizeof(std::int32_t));
    return {.state = stateOf(in.u8()), .rotorRpm = in.u16(), .gearRatio = in.f32()};
}

void EngineRecord::write(ByteWriter out) const
{
    out.i32(targetPeriod());
    out.u8(static_cast<std::uint8_t>(command) | (state.governor ? kGovernorBit : 0));
    out.u16(rotorRpm);
    out.f32(gearRatio);
}

EngineLiveRecord EngineLiveRecord::read(ByteReader in)
{
    return {in.u16(), stateOf(in.u8())};
}
