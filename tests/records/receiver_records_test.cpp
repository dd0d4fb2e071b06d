#include "app/records/channel_block.h"
#include "app/records/receiver_record.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

TEST(ChannelBlock, FindsTheLastChannelOfEachFunction)
{
    std::array<std::uint8_t, 99> data{0x96};
    const auto put = [&](int at, std::initializer_list<std::uint8_t> bytes) {
        std::ranges::copy(bytes, data.begin() + at);
    };
    put(9, {0xAA, 0xAA, 0xAA, 0xAA, 0x05, 0x00, 0x18, 0xFC, 0x02});
    put(22, {0x04, 0x00, 0x01, 0x00, 0x01});
    put(31, {0x06, 0x01, 0x01, 0x00, 0x00});
    put(94, {0x04, 0x00, 0x20, 0x03, 0x00});

    const auto block = ChannelBlock::read(ByteReader(data));
    EXPECT_EQ(block.mode.bits, 0x96);
    EXPECT_THAT(block.find(ChannelFunction::Pitch),
                testing::Pointee(testing::FieldsAre(ChannelFunction::Pitch, -1000, true)));
    EXPECT_THAT(block.find(ChannelFunction::ModeSwitch),
                testing::Pointee(testing::FieldsAre(ChannelFunction::ModeSwitch, 800, false)));
    EXPECT_EQ(block.find(ChannelFunction::Gyro), nullptr);
}

TEST(RemoteMode, AChoiceChangesItsOwnTwoBitsOnly)
{
    using enum ModeChoice;
    using enum ModePosition;
    const struct {
        std::uint8_t before;
        ModePosition position;
        ModeChoice was, chosen;
        std::uint8_t after;
    } cases[]{
        {0x01, Atti, None, Right, 0x09}, {0x08, Auto, None, Left, 0x09},
        {0xFB, Atti, Right, Left, 0xF7}, {0xA5, Auto, Left, Right, 0xA6},
        {0x0F, Auto, None, Left, 0x0D},
    };
    for (const auto& row : cases) {
        const RemoteMode mode{row.before};
        EXPECT_EQ(mode.choice(row.position), row.was) << int{row.before};
        EXPECT_EQ(mode.with(row.position, row.chosen).bits, row.after) << int{row.before};
    }
}

TEST(ReceiverRecord, HasTheTypeFirstAndTheCutOffSecond)
{
    const auto record = RECEIVER::fromWord(0x0103);
    EXPECT_EQ(record.type, ReceiverType::Ppm);
    EXPECT_EQ(record.cutOff, CutOffType::Intelligent);

    std::array<std::uint8_t, 2> data{};
    record.write(ByteWriter(data));
    EXPECT_THAT(data, ElementsAre(0x03, 0x01));
}

} // namespace
