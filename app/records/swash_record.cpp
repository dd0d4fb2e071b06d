#include "app/records/swash_record.h"

#include <cmath>
#include <numbers>

namespace {

constexpr int kPlaceUnitsPerOutput = 16;

constexpr unsigned directionBit(std::size_t servo)
{
    return 0x80U >> servo;
}

void writeSineAndCosine(ByteWriter out, int degrees)
{
    const double radians = degrees * std::numbers::pi / 180;
    const std::array ratios{static_cast<float>(std::sin(radians)),
                            static_cast<float>(std::cos(radians))};
    for (const float ratio : ratios)
        out.f32(ratio);
    // Thousandths of the rounded value, so that 30 degrees gives 500 and not 499.
    for (const float ratio : ratios)
        out.i32(static_cast<std::int32_t>(double{ratio} * 1000));
}

} // namespace

SwashRecord SwashRecord::read(ByteReader in)
{
    SwashRecord record;
    record.type = static_cast<Type>(in.u8());
    const unsigned directions = in.u8();
    for (std::size_t servo = 0; servo < record.reversed.size(); ++servo)
        record.reversed[servo] = (directions & directionBit(servo)) != 0;
    record.mix = {in.i8(), in.i8(), in.i8()};
    record.rotation = in.i16();
    record.trim = {in.i8(), in.i8(), in.i8(), in.i8()};
    return record;
}

void SwashRecord::write(ByteWriter out) const
{
    unsigned directions = 0;
    for (std::size_t servo = 0; servo < reversed.size(); ++servo)
        directions |= reversed[servo] ? directionBit(servo) : 0;

    out.u8(static_cast<std::uint8_t>(type));
    out.u8(static_cast<std::uint8_t>(directions));
    for (const std::int8_t percent : mix)
        out.i8(percent);
    out.i16(rotation);
    for (const std::int8_t offset : trim)
        out.i8(offset);
    writeSineAndCosine(out, rotation);
}

ServoPlaceRecord ServoPlaceRecord::read(ByteReader in)
{
    std::array<int, 6> places{};
    for (int& place : places)
        place = in.i16() / kPlaceUnitsPerOutput;
    // The controller's outputs that drive the swashplate servos S1 to S4.
    return {{places[1], places[2], places[5], places[4]}};
}
