#pragma once

#include "common/byte_io.h"

#include <array>
#include <cstdint>

// What a receiver channel drives. The controller may report numbers beyond these.
enum class ChannelFunction : std::uint16_t {
    Throttle = 0,
    Aileron = 1,
    Elevator = 2,
    Rudder = 3,
    ModeSwitch = 4,
    Pitch = 5,
    Gyro = 6,
    X1 = 7,
    X2 = 8,
    X3 = 9,
};

// The positions of the control-mode switch whose flight mode the pilot chooses.
enum class ModePosition { Atti, Auto };

// Which of its two flight modes a position selects.
enum class ModeChoice : std::uint8_t { None = 0, Left = 1, Right = 2 };

// The flight modes of the control-mode switch: the payload of CMDCLASS_SETREMOTEMODE. Kept as the
// byte itself, so that the bits which a write does not mean to change go back as they came.
struct RemoteMode {
    std::uint8_t bits = 0;

    ModeChoice choice(ModePosition position) const;
    RemoteMode with(ModePosition position, ModeChoice choice) const;

    static RemoteMode read(ByteReader in);
    void write(ByteWriter out) const;
};

struct ChannelRecord {
    ChannelFunction function = ChannelFunction::Throttle;
    // Nominally -1000 to 1000.
    std::int16_t value = 0;
    bool reversed = false;
};

// The live state of the receiver: the reply to CMDCLASS_CHANNELDATA.
struct ChannelBlock {
    RemoteMode mode;
    std::array<ChannelRecord, 10> channels;

    // Of several channels with this function the last one counts. Null when there is none.
    const ChannelRecord* find(ChannelFunction function) const;

    static ChannelBlock read(ByteReader in);
};

// The payload of CMDCLASS_CHANNELREVERSE.
struct ChannelReverseRecord {
    ChannelFunction function = ChannelFunction::Throttle;
    bool reversed = false;

    void write(ByteWriter out) const;
};
