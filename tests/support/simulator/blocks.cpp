#include "tests/support/simulator/blocks.h"

#include <algorithm>

namespace sim {
namespace {

using u8 = std::uint8_t;
using i8 = std::int8_t;
using u16 = std::uint16_t;
using i16 = std::int16_t;

template <std::size_t N>
constexpr std::array<u8, N> kZeros{};

constexpr u8 kInitialSwitchByte = 0x09; // Centre "Atti.", lower end "GPS Cruise".
constexpr u8 kFactorySwitchByte = 0x06; // "GPS Atti." in both.

// Centimetres: the IMU's x, y, z, then the antenna's.
Bytes mount(std::array<float, 6> offsets, int orientation)
{
    for (float& offset : offsets)
        offset /= 100;
    return pack(offsets, orientation);
}

Bytes tailGyro(u8 reversed, u8 limitA, u8 limitB, float headHoldingGain)
{
    return pack(reversed, u8{0}, limitA, limitB, u8{0}, headHoldingGain, kZeros<40>);
}

Bytes engine(u8 mode, u16 rotorRpm, float gearRatio)
{
    return pack(1080000000 / rotorRpm, mode, rotorRpm, gearRatio);
}

struct AxisGains {
    float integral, velocity;
    float unused = 0;
};

// Front/back, left/right and vertical.
Bytes autopilot(std::array<AxisGains, 3> gains, std::array<float, 2> maxSpeeds, float agility,
                float stickDelay, int switchByte)
{
    return pack(kZeros<20>, gains, kZeros<8>, maxSpeeds, kZeros<8>, agility, stickDelay, 0,
                switchByte);
}

// Millivolts.
Bytes voltage(u16 loss, u16 firstLevel, u16 cells, u16 secondLevel, u8 action)
{
    return pack(0, loss, firstLevel, cells, kZeros<6>, secondLevel, action, u8{action != 0});
}

Bytes version()
{
    Bytes bytes = slice(toBytes("Orvo One"), 0, 50);
    put(bytes, 33, toBytes("A0-STANDARD"));
    return bytes;
}

Bytes channels()
{
    constexpr std::array<i16, kChannelCount> kPositions{-600, 30,  -40, 20,   0,
                                                        -250, 450, 300, -300, 100};
    Bytes bytes(99);
    bytes[0] = kInitialSwitchByte;
    for (u16 channel = 0; channel < kChannelCount; ++channel)
        put(bytes, positionOffset(channel) - 2, pack(channel, kPositions[channel]));
    bytes[positionOffset(kElevator) + 2] = 1;
    return bytes;
}

std::vector<BlockInfo> makeBlocks()
{
    using Mixes = std::array<i8, 3>;
    using Trims = std::array<i8, 4>;
    using Sticks = std::array<i16, 5>;
    return {
        {Block::Mount, kReadMount, kWriteMount, 526, mount({12, -3, 5, -45, 2, -8}, 1),
         mount({}, 0)},
        {Block::Swash, kReadSwash, kWriteSwash, 522,
         pack(u8{64}, u8{0x50}, Mixes{55, -60, 45}, i16{30}, Trims{4, -6, 8, -2}, 0.5F, 0.8660254F,
              500, 866),
         pack(u8{1}, u8{0}, Mixes{50, 50, 50}, i16{0}, Trims{}, 0.0F, 1.0F, 0, 1000)},
        {Block::FblKnob, kReadFblKnob, kWriteFblKnob, 641,
         pack(u16{0x8004}, u8{1}, 110, 240, 120, 260, 90, 130, 70, 105),
         pack(u16{0x8000}, u8{1}, 100, 200, 100, 200, 100, 100, 100, 100)},
        {Block::TailGyro, kReadTailGyro, kWriteTailGyro, 548, tailGyro(1, 95, 110, 45),
         tailGyro(0, 100, 100, 50)},
        {Block::ServoType, kReadServoType, kWriteServoType, 568, pack(u16{4}), pack(u16{0})},
        {Block::Engine, kReadEngine, kWriteEngine, 560, engine(0x80, 1800, 8.5F),
         engine(0, 1500, 8)},
        {Block::Governor, kReadGovernor, kWriteGovernor, 629, pack(110, kZeros<19>),
         pack(100, kZeros<19>)},
        {Block::GovernorGain, kReadGovernorGain, kWriteGovernorGain, 632, pack(140, kZeros<16>),
         pack(100, kZeros<16>)},
        {Block::CenterSet, kReadCenterSet, kWriteCenterSet, 589,
         pack(u8{1}, u8{1}, u16{1}, kZeros<8>, Sticks{15, -8, 6, -4, 120}),
         pack(u8{0}, u8{0}, u16{1}, kZeros<8>, Sticks{})},
        {Block::Autopilot, kReadAutopilot, kWriteAutopilot, 554,
         autopilot({{{110, 120.5F}, {115, 125.5F}, {90, 80.5F}}}, {12.5F, 8.5F}, 130, 85,
                   kInitialSwitchByte),
         autopilot({{{100, 100}, {100, 100}, {100, 100}}}, {10, 10}, 100, 100, kFactorySwitchByte)},
        {Block::Notch, kReadNotch, kWriteNotch, 625, {65, 55, 45}, {50, 50, 50}},
        {Block::HfKnob, kReadHfKnob, kWriteHfKnob, 644, pack(u16{0x8020}, 150, 140, 120),
         pack(u16{0x8000}, 100, 100, 100)},
        {Block::Gimbal, kReadGimbal, kWriteGimbal, 612,
         pack(u16{0}, u16{35}, -800, 20, 850, -700, -15, 750, 225.0F, -180.0F),
         pack(u16{0}, u16{50}, -1000, 0, 1000, -1000, 0, 1000, 200.0F, 200.0F)},
        {Block::Voltage, kReadVoltage, kWriteVoltage, 583, voltage(500, 11000, 3, 10500, 2),
         voltage(250, 7500, 2, 7000, 0)},
        {Block::ServoConfig, kReadServoConfig, kWriteServoConfig, 616, pack(u16{1520}, kZeros<40>),
         pack(u16{1500}, kZeros<40>)},
        {Block::Radio, kAnyCommand, kAnyCommand, 0,
         pack(kInitialSwitchByte, u8{0}, u8{0}, u8{1}, kZeros<7>),
         pack(kFactorySwitchByte, kZeros<kChannelCount>)},

        {Block::Version, kReadVersion, kAnyCommand, 605, version()},
        {Block::DeviceInfo, kReadDeviceInfo, kAnyCommand, 599, pack(30112, kZeros<40>, 0x0102000A)},
        {Block::Channels, kReadChannels, kAnyCommand, 541, channels()},
        {Block::Sticks, kReadSticks, kAnyCommand, 614, pack(Sticks{-600, 30, -40, 20, -250})},
        {Block::EngineLive, kReadEngineLive, kAnyCommand, 587, pack(u16{3200}, u8{0x80})},
        {Block::ServoPlaces, kReadServoPlaces, kAnyCommand, 597,
         pack(std::array<i16, 10>{0, 160, -320, 0, 480, -640})},
        {Block::LiveVoltage, kReadLiveVoltage, kAnyCommand, 581, pack(11800)},
    };
}

const BlockInfo& infoOf(Block block)
{
    return *std::ranges::find(allBlocks(), block, &BlockInfo::block);
}

} // namespace

const std::vector<BlockInfo>& allBlocks()
{
    static const std::vector<BlockInfo> blocks = makeBlocks();
    return blocks;
}

const Bytes& initialBlock(Block block)
{
    return infoOf(block).initial;
}

const Bytes& factoryBlock(Block block)
{
    return infoOf(block).factory;
}

} // namespace sim
