#include "common/byte_io.h"

#include <gtest/gtest.h>

#include <array>

namespace {

constexpr std::array<std::uint8_t, 12> kWire{0x00, 0xFE, 0x18, 0xFC, 0x78, 0x56,
                                             0x34, 0x92, 0x00, 0x00, 0xC0, 0xBF};

TEST(ByteIo, ValuesAreLittleEndianAndKeepTheirSign)
{
    std::array<std::uint8_t, 12> bytes{};
    ByteWriter out(bytes, 1);
    out.i8(-2);
    out.i16(-1000);
    out.u32(0x92345678);
    out.f32(-1.5F);
    EXPECT_EQ(bytes, kWire);

    ByteReader in(kWire, 1);
    EXPECT_EQ(in.i8(), -2);
    EXPECT_EQ(in.i16(), -1000);
    EXPECT_EQ(in.u32(), 0x92345678);
    EXPECT_EQ(in.f32(), -1.5F);
}

TEST(ByteIo, NothingIsReadOrWrittenPastTheEnd)
{
    ByteReader in(Bytes(kWire).first(3), 2);
    EXPECT_EQ(in.u32(), 0x18U);
    EXPECT_EQ(in.u16(), 0);
    EXPECT_TRUE(ByteReader(kWire, 99).bytes(1).empty());

    std::array<std::uint8_t, 4> bytes{};
    ByteWriter out({bytes.data(), 2}, 1);
    out.u32(0x44332211);
    out.bytes(kWire);
    EXPECT_EQ(bytes, (std::array<std::uint8_t, 4>{0, 0x11, 0, 0}));
}

} // namespace
