#include "app/records/autopilot_record.h"

namespace {

constexpr std::size_t kWordSize = 4;

struct Field {
    std::size_t word;
    float AUTOPILOT::*member;
};

constexpr Field kFields[] = {
    {5, &AUTOPILOT::pitchI},      {6, &AUTOPILOT::pitchVelocity},
    {8, &AUTOPILOT::rollI},       {9, &AUTOPILOT::rollVelocity},
    {11, &AUTOPILOT::verticalI},  {12, &AUTOPILOT::verticalVelocity},
    {16, &AUTOPILOT::pitchSpeed}, {17, &AUTOPILOT::rollSpeed},
    {20, &AUTOPILOT::agility},    {21, &AUTOPILOT::stickDelay},
};
constexpr std::size_t kControlModeWord = 23;

template <class Cursor>
Cursor atWord(Cursor start, std::size_t word)
{
    start.skip(word * kWordSize);
    return start;
}

constexpr int kKnobBits = 2;
constexpr int kKnobMask = 0b11;
constexpr int kEditableBit = 0x8000;

} // namespace

AUTOPILOT AUTOPILOT::read(ByteReader in)
{
    AUTOPILOT record;
    for (const auto& [word, member] : kFields)
        record.*member = atWord(in, word).f32();
    record.controlMode = atWord(in, kControlModeWord).u32();
    return record;
}

void AUTOPILOT::write(ByteWriter out) const
{
    for (const auto& [word, member] : kFields)
        atWord(out, word).f32(this->*member);
    atWord(out, kControlModeWord).u32(controlMode);
}

NOTCHSET NOTCHSET::read(ByteReader in)
{
    return {{in.u8(), in.u8(), in.u8()}};
}

void NOTCHSET::write(ByteWriter out) const
{
    out.bytes(tenthsOfHz);
}

HFKNOB HFKNOB::read(ByteReader in)
{
    HFKNOB record;
    const int word = in.u16();
    record.editable = (word & kEditableBit) != 0;
    for (int axis = 0; axis < kAutopilotAxisCount; ++axis) {
        record.knob[axis] = (word >> kKnobBits * axis) & kKnobMask;
        record.gain[axis] = in.i32();
    }
    return record;
}

void HFKNOB::write(ByteWriter out) const
{
    int word = 0;
    for (int axis = 0; axis < kAutopilotAxisCount; ++axis)
        word |= (knob[axis] & kKnobMask) << kKnobBits * axis;
    out.u16(static_cast<std::uint16_t>(word));
    for (const std::int32_t percent : gain)
        out.i32(percent);
}
