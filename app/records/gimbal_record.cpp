#include "app/records/gimbal_record.h"

namespace {
constexpr std::size_t kUnusedSize = 2;
}

GIMBAL GIMBAL::read(ByteReader in)
{
    GIMBAL record;
    in.skip(kUnusedSize);
    record.pitchSpeed = in.u16();
    for (Servo* servo : {&record.pitch, &record.roll})
        *servo = {.min = in.i32(), .center = in.i32(), .max = in.i32()};
    record.pitch.gain = in.f32();
    record.roll.gain = in.f32();
    return record;
}

void GIMBAL::write(ByteWriter out) const
{
    out.skip(kUnusedSize);
    out.u16(pitchSpeed);
    for (const Servo& servo : {pitch, roll}) {
        out.i32(servo.min);
        out.i32(servo.center);
        out.i32(servo.max);
    }
    out.f32(pitch.gain);
    out.f32(roll.gain);
}
