#include "app/records/mount_record.h"

MountRecord MountRecord::read(ByteReader in)
{
    return {.imu = {in.f32(), in.f32(), in.f32()},
            .gps = {in.f32(), in.f32(), in.f32()},
            .orientation = static_cast<Orientation>(in.u32())};
}

void MountRecord::write(ByteWriter out) const
{
    for (const Offset& offset : {imu, gps}) {
        out.f32(offset.x);
        out.f32(offset.y);
        out.f32(offset.z);
    }
    out.u32(static_cast<std::uint32_t>(orientation));
}
