#include "app/records/autopilot_record.h"
#include "app/records/gimbal_record.h"
#include "app/records/voltage_record.h"

#include <gmock/gmock.h>

namespace {

using Data = std::vector<std::uint8_t>;
using testing::ElementsAre;
using testing::FieldsAre;

// Into a frame as the plug-in builds it: all zero.
template <typename Record>
Data sent(const Record& record, std::size_t size)
{
    Data data(size);
    record.write(ByteWriter(data));
    return data;
}

TEST(AutopilotRecord, KeepsItsFieldsAndSendsZeroInTheOtherWords)
{
    // Each byte of the words that are not ours is x.
    const auto block = [](std::uint8_t x) {
        // clang-format off
        return Data{
            x, x, x, x,  x, x, x, x,  x, x, x, x,  x, x, x, x,  x, x, x, x,
            0x00, 0x00, 0xDC, 0x42,  0x00, 0x00, 0xF1, 0x42,  x, x, x, x,
            0x00, 0x00, 0xE6, 0x42,  0x00, 0x00, 0xFB, 0x42,  x, x, x, x,
            0x00, 0x00, 0xB4, 0x42,  0x00, 0x00, 0xA1, 0x42,  x, x, x, x,  x, x, x, x,  x, x, x, x,
            0x00, 0x00, 0x48, 0x41,  0x00, 0x00, 0x08, 0x41,  x, x, x, x,  x, x, x, x,
            0x00, 0x00, 0x02, 0x43,  0x00, 0x00, 0xAA, 0x42,  x, x, x, x,
            0x09, 0x00, 0x00, 0x00};
        // clang-format on
    };
    const auto record = AUTOPILOT::read(ByteReader(block(0x77)));
    EXPECT_THAT(record, FieldsAre(110, 120.5, 115, 125.5, 90, 80.5, 12.5, 8.5, 130, 85, 9));
    EXPECT_EQ(sent(record, 96), block(0));
}

TEST(NotchRecord, LosesNoTenthOnTheWayThroughHertz)
{
    auto record = NOTCHSET::read(ByteReader(Data{65, 0, 200}));
    EXPECT_EQ(record.hertz(kFrontBack), 6.5);
    EXPECT_EQ(record.hertz(kVertical), 20.0);
    record.setHertz(kLeftRight, 2.39);
    EXPECT_EQ(sent(record, 3), (Data{65, 23, 200}));
    for (int tenths = 0; tenths <= 70; ++tenths) {
        record.setHertz(kVertical, tenths / 10.0);
        EXPECT_EQ(record.tenthsOfHz[kVertical], tenths);
    }
}

TEST(HfKnobRecord, NeverSendsTheControllersOwnBits)
{
    auto record = HFKNOB::read(ByteReader(
        Data{0xC9, 0x81, 0x90, 0x01, 0x00, 0x00, 0x8C, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_THAT(record, FieldsAre(ElementsAre(1, 2, 0), ElementsAre(400, 140, -1), true));
    EXPECT_FALSE(HFKNOB::read(ByteReader(Data{0xFF, 0x7F})).editable);

    // A box without a selection must not spill into its neighbours.
    record.knob = {2, -1, 1};
    EXPECT_EQ(sent(record, 14), (Data{0x1E, 0x00, 0x90, 0x01, 0x00, 0x00, 0x8C, 0x00, 0x00, 0x00,
                                      0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST(GimbalRecord, KeepsAllButItsFirstWord)
{
    // clang-format off
    Data block{0x34, 0x12, 0x23, 0x00,
               0xE0, 0xFC, 0xFF, 0xFF,  0x14, 0x00, 0x00, 0x00,  0x52, 0x03, 0x00, 0x00,
               0x44, 0xFD, 0xFF, 0xFF,  0xF1, 0xFF, 0xFF, 0xFF,  0xEE, 0x02, 0x00, 0x00,
               0x00, 0x00, 0x61, 0x43,  0x00, 0x00, 0x34, 0xC3};
    // clang-format on
    const auto record = GIMBAL::read(ByteReader(block));
    EXPECT_THAT(record,
                FieldsAre(35, FieldsAre(-800, 20, 850, 225), FieldsAre(-700, -15, 750, -180)));
    block[0] = block[1] = 0;
    EXPECT_EQ(sent(record, 36), block);
}

TEST(VoltageRecord, AsksForACalibrationOnlyWhenGivenOne)
{
    const auto block = [](Data start) {
        start.insert(start.end(),
                     {0xF4, 0x01, 0xF8, 0x2A, 3, 0, 1, 2, 3, 4, 5, 6, 0x04, 0x29, 2, 1});
        return start;
    };
    auto record = VOLTAGE::read(ByteReader(block({99, 0, 0x11, 0x22})));
    EXPECT_THAT(record, FieldsAre(std::nullopt, 500, 11000, 3, ElementsAre(1, 2, 3, 4, 5, 6), 10500,
                                  VOLTAGE::Action::GoHomeAndLand, true));
    EXPECT_EQ(sent(record, 20), block({0, 0, 0, 0}));
    record.calibration = VOLTAGE::toMillivolts(12.34);
    EXPECT_EQ(sent(record, 20), block({99, 0, 0x34, 0x30}));
    EXPECT_EQ(VOLTAGE::toMillivolts(8.03), 8029);
}

} // namespace
