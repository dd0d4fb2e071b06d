#include "app/records/center_set_record.h"
#include "app/records/swash_record.h"
#include "app/records/tail_gyro_record.h"
#include "tests/records/written.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

TEST(SwashRecord, ReadsAndWritesEveryField)
{
    const Data block{0x10, 0x9F, 0x37, 0xCE, 0x9C, 0x98, 0xFE, 0x64, 0xFA, 0x08, 0x9C};
    const auto record = SwashRecord::read(ByteReader(block));
    EXPECT_EQ(record.type, SwashRecord::Type::HE3);
    EXPECT_THAT(record.reversed, ElementsAre(true, false, false, true));
    EXPECT_THAT(record.mix, ElementsAre(55, -50, -100));
    EXPECT_EQ(record.rotation, -360);
    EXPECT_THAT(record.trim, ElementsAre(100, -6, 8, -100));
    EXPECT_EQ(written(record, 11),
              (Data{0x10, 0x90, 0x37, 0xCE, 0x9C, 0x98, 0xFE, 0x64, 0xFA, 0x08, 0x9C}));
}

TEST(SwashRecord, AddsSineAndCosineAsFloatsAndAsThousandths)
{
    // clang-format off
    const std::pair<std::int16_t, Data> cases[]{
        {0,    {0x00, 0x00, 0x00, 0x00,  0x00, 0x00, 0x80, 0x3F,  0x00, 0x00, 0x00, 0x00,  0xE8, 0x03, 0x00, 0x00}},
        {90,   {0x00, 0x00, 0x80, 0x3F,  0x32, 0x31, 0x8D, 0x24,  0xE8, 0x03, 0x00, 0x00,  0x00, 0x00, 0x00, 0x00}},
        {-30,  {0x00, 0x00, 0x00, 0xBF,  0xD7, 0xB3, 0x5D, 0x3F,  0x0C, 0xFE, 0xFF, 0xFF,  0x62, 0x03, 0x00, 0x00}},
        {45,   {0xF3, 0x04, 0x35, 0x3F,  0xF3, 0x04, 0x35, 0x3F,  0xC3, 0x02, 0x00, 0x00,  0xC3, 0x02, 0x00, 0x00}},
        {-135, {0xF3, 0x04, 0x35, 0xBF,  0xF3, 0x04, 0x35, 0xBF,  0x3D, 0xFD, 0xFF, 0xFF,  0x3D, 0xFD, 0xFF, 0xFF}},
    };
    // clang-format on
    for (const auto& [degrees, tail] : cases) {
        const Data data = written(SwashRecord{.rotation = degrees}, 27);
        EXPECT_EQ(Data(data.begin() + 11, data.end()), tail) << degrees;
    }
}

TEST(ServoPlaceRecord, PicksTheSwashplateServosAndCutsTowardZero)
{
    const Data block{0xFF, 0x7F, 0xEF, 0xFF, 0x1F, 0x00, 0xFF, 0x7F, 0x00, 0x80, 0x40, 0x06};
    EXPECT_THAT(ServoPlaceRecord::read(ByteReader(block)).output, ElementsAre(-1, 1, 100, -2048));
}

TEST(TailGyroRecord, ReadsTheGainButWritesOnlyDirectionAndLimits)
{
    const Data block{0x01, 0x11, 0x8C, 0x5F, 0x22, 0x00, 0x00, 0x36, 0x42};
    const auto record = TailGyroRecord::read(ByteReader(block));
    EXPECT_EQ(record.direction, TailGyroRecord::Direction::Reverse);
    EXPECT_THAT(record.limit, ElementsAre(140, 95));
    EXPECT_EQ(record.headHoldingGain, 45.5F);
    EXPECT_EQ(written(record, 7), (Data{0x01, kKept, 0x8C, 0x5F, kKept, kKept, kKept}));
}

TEST(ServoTypeRecord, OnlyTheLowThreeBitsCount)
{
    const std::pair<std::uint16_t, Data> cases[]{{6, {6, 0}}, {8, {0, 0}}, {0x120D, {5, 0}}};
    for (const auto& [word, data] : cases)
        EXPECT_EQ(written(ServoTypeRecord::fromWord(word), 2), data) << word;
}

TEST(CenterSetRecord, ReadsAndWritesEveryField)
{
    const Data block{0x00,  0x01, 0x01, 0x00, kKept, kKept, kKept, kKept, kKept, kKept, kKept,
                     kKept, 0x18, 0xFC, 0xE8, 0x03,  0xFF,  0xFF,  0x00,  0x01,  0x78,  0x00};
    const auto record = CenterSetRecord::read(ByteReader(block));
    EXPECT_EQ(record.confirmed, CenterSetRecord::Confirmation::No);
    EXPECT_EQ(record.method, CenterSetRecord::FailSafe::GoHome);
    EXPECT_EQ(record.source, CenterSetRecord::Source::Page);
    EXPECT_THAT(record.centers.values, ElementsAre(-1000, 1000, -1, 256, 120));
    EXPECT_EQ(written(record, 22), block);
}

} // namespace
