#pragma once

#include "app/model.h"

#include <QString>

namespace kiv_app {

// What the realtime model's latest change was about.
enum class RealtimeKind {
    None,
    Channel,
    FblKnob,
    StickPos,
    EngineMag,
    ServoPlace,
    HighFreq,
    CurrentVoltage,
    Status,
    ImuFinished,
    Feedback,
    DeviceActivated,
};

enum class ControlMode : std::uint8_t { Manual, GpsCruise, GpsAtti, Atti, Unknown = 0xFF };

// Live values, and the controller's status as every reply carries it.
struct RealtimeModel : Model {
    static constexpr ModelId kId = kRealtimeModel;
    static constexpr std::uint8_t kUnknown = 0xFF;

    bool online = false;
    bool loaderMode = false;
    RealtimeKind kind = RealtimeKind::None;

    Block<99> channelBlock{};
    Block<35> knobBlock{};
    Block<10> stickBlock{};
    // Set when the controller has no stick positions to give.
    bool stickFlag = false;
    Block<3> engineLiveBlock{};
    Block<20> servoPlaceBlock{};
    Block<14> highFreqBlock{};
    std::uint32_t voltage = 0;
    std::uint32_t feedback = 0;

    bool gpsVariant = false;
    bool failSafe = false;
    bool fblOn = false;
    bool governorControl = false;
    ControlMode controlMode = ControlMode::Unknown;
    bool headingHold = false;
    // Percent.
    std::uint8_t gyroGain = kUnknown;
    Block<4> versionBytes{kUnknown, kUnknown, kUnknown, kUnknown};
    // Always eight characters, zero bytes included.
    QString hardwareText;
    std::uint8_t errorCode = kUnknown;

    // The version as the servers know it, such as "4.06".
    QString firmwareText() const
    {
        return QString::asprintf("%d.%02d", versionBytes[1], versionBytes[3]);
    }
};

} // namespace kiv_app
