#include "app/records/engine_record.h"
#include "app/records/flybarless_record.h"
#include "tests/records/written.h"

#include <gmock/gmock.h>

#include <cmath>

namespace {

using testing::ElementsAre;

TEST(FblKnobRecord, ReadsAndWritesEveryField)
{
    Data block{0x39, 0x80, 1, 1, 0, 0, 0, 0xE8, 3, 0, 0, 3, 0, 0,    0,    4,    0,   0,
               0,    5,    0, 0, 0, 6, 0, 0,    0, 7, 0, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF};
    const auto record = FblKnobRecord::read(ByteReader(block));
    EXPECT_THAT(record.channel, ElementsAre(1, 2, 3, 0));
    EXPECT_TRUE(record.adjustable);
    EXPECT_EQ(record.stabiliser, FblKnobRecord::Stabiliser::On);
    EXPECT_THAT(record.values, ElementsAre(1, 1000, 3, 4, 5, 6, 0x01000007, -1));

    block[1] = 0;
    EXPECT_EQ(written(record, 35), block);
    EXPECT_FALSE(FblKnobRecord::read(ByteReader(block)).adjustable);
}

TEST(FblAdvancedRecord, IsFourWords)
{
    const Data block{0x28, 0, 0xE8, 3, 1, 0, 0x2C, 1};
    const auto record = FblAdvancedRecord::read(ByteReader(block));
    EXPECT_THAT(record.values, ElementsAre(40, 1000, 1, 300));
    EXPECT_EQ(written(record, 8), block);
}

TEST(ParameterPing, CarriesTheStatus)
{
    using enum ParameterPing::Status;
    EXPECT_EQ(written(ParameterPing{On}, 8), (Data{1, 0, 0, 0, 2, 0, 0, 0}));
    EXPECT_EQ(written(ParameterPing{Off}, 8), (Data{1, 0, 0, 0, 1, 0, 0, 0}));
}

TEST(EngineRecord, WritesThePeriodOfTheRotorAndNeverTheFaultFlag)
{
    using enum EngineRecord::Command;
    const std::pair<EngineRecord, Data> cases[]{
        {{{true, true}, None, 1500, 8.5F}, {0x80, 0xFC, 0x0A, 0, 0x80, 0xDC, 5, 0, 0, 8, 0x41}},
        {{{true}, SetStop, 800, 1}, {0x70, 0x99, 0x14, 0, 0xB8, 0x20, 3, 0, 0, 0x80, 0x3F}},
        {{{}, TestMaximum, 3000, 20}, {0x40, 0x7E, 5, 0, 0x50, 0xB8, 0x0B, 0, 0, 0xA0, 0x41}},
        {{}, Data(11, 0)},
    };
    for (const auto& [record, bytes] : cases)
        EXPECT_EQ(written(record, 11), bytes) << record.rotorRpm;
}

TEST(EngineRecord, ReadsItsFieldsAndCutsTheEngineSpeed)
{
    const Data block{9, 9, 9, 9, 0x82, 0xDC, 5, 0x66, 0x66, 6, 0x41};
    auto record = EngineRecord::read(ByteReader(block));
    EXPECT_TRUE(record.state.governor && record.state.fault);
    EXPECT_EQ(record.rotorRpm, 1500);
    const std::pair<float, int> speeds[]{
        {record.gearRatio, 12599}, {8.5F, 12750}, {NAN, 0}, {1e30F, 2147483647}};
    for (const auto& [ratio, rpm] : speeds) {
        record.gearRatio = ratio;
        EXPECT_EQ(record.engineRpm(), rpm) << ratio;
    }
}

} // namespace
