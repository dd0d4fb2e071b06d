#pragma once

#include "tests/support/simulator/wire.h"

namespace sim {

// What the controller holds. A block's bytes are the data of the reply that reads it.
enum class Block {
    // Parameters: each fills the start of the EEPROM page of its number.
    Mount,
    Swash,
    FblKnob,
    TailGyro,
    ServoType,
    Engine,
    Governor,
    GovernorGain,
    CenterSet,
    Autopilot,
    Notch,
    HfKnob,
    Gimbal,
    Voltage,
    ServoConfig,
    Radio, // The switch byte and ten reverse flags, which the PC sees inside Channels.

    // Not in the EEPROM.
    Version,    // Device name (33 bytes) and variant text (17 bytes).
    DeviceInfo, // Twelve words: the IMU number first, the packed version last.
    Channels,
    Sticks,
    EngineLive,
    ServoPlaces,
    LiveVoltage,
};

constexpr bool isParameter(Block block)
{
    return block <= Block::Radio;
}

// A channel's function id, which is also its place in the channel block.
enum Channel { kThrottle, kAileron, kElevator, kRudder, kModeSwitch, kPitch, kGyro, kX1, kX2, kX3 };
constexpr int kChannelCount = 10;

// Where a channel's i16 position lies in the channel block. Its reverse flag follows.
constexpr std::size_t positionOffset(int channel)
{
    return 15 + 9 * channel;
}

struct BlockInfo {
    Block block;
    Command read;
    Command write; // kAnyCommand where there is none.
    std::uint16_t replyId;
    Bytes initial;      // A helicopter that has been set up. The pages write it back unchanged.
    Bytes factory = {}; // Parameters only.
};

const std::vector<BlockInfo>& allBlocks();
const Bytes& initialBlock(Block block);
const Bytes& factoryBlock(Block block);

} // namespace sim
