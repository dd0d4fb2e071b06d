#pragma once

#include <array>
#include <bit>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The controller's side of the link frame. It shares nothing with the product on purpose, so that
// a mistake there is not repeated here.
namespace sim {

using Bytes = std::vector<std::uint8_t>;
using Clock = std::chrono::steady_clock;

// The command ids of requests.
enum Command : std::uint16_t {
    kAnyCommand = 0,
    kPing = 257,
    kBreak = 270,
    kReadSwash = 521,
    kWriteSwash = 523,
    kReadMount = 525,
    kWriteMount = 527,
    kReadChannels = 540,
    kStartCalibration = 542,
    kEndCalibration = 544,
    kReadTailGyro = 547,
    kWriteTailGyro = 549,
    kReverseChannel = 551,
    kReadAutopilot = 553,
    kWriteAutopilot = 555,
    kReadFlightLog = 557,
    kReadEngine = 559,
    kWriteEngine = 561,
    kEnterBoot2 = 563,
    kFirmwareBlock = 565,
    kReadServoType = 567,
    kCheckOutput = 569,
    kCheckImu = 572,
    kWriteServoType = 573,
    kFirmwareEnd = 576,
    kEnterBoot = 578,
    kReadLiveVoltage = 580,
    kReadVoltage = 582,
    kWriteVoltage = 584,
    kReadEngineLive = 586,
    kReadCenterSet = 588,
    kWriteCenterSet = 590,
    kReadServoPlaces = 596,
    kReadDeviceInfo = 598,
    kStartVoltageCheck = 600,
    kStopVoltageCheck = 602,
    kReadVersion = 604,
    kReadGimbal = 610,
    kWriteGimbal = 611,
    kReadSticks = 613,
    kReadServoConfig = 615,
    kWriteServoConfig = 617,
    kReadNotch = 624,
    kWriteNotch = 626,
    kReadGovernor = 627,
    kWriteGovernor = 628,
    kReadGovernorGain = 630,
    kWriteGovernorGain = 631,
    kReadFblKnob = 640,
    kWriteFblKnob = 642,
    kReadHfKnob = 643,
    kWriteHfKnob = 645,
    kSetSwitchModes = 656,
    kExport = 658,
    kImport = 660,
    kResetAll = 662,
};

// The ids of frames that the controller sends unasked.
constexpr std::uint16_t kDeviceText = 546;
constexpr std::uint16_t kOutputProgress = 570;
constexpr std::uint16_t kImuChecked = 575;

static_assert(std::endian::native == std::endian::little, "values are copied to the wire as is");

// The values' bytes one after the other: pack(std::uint16_t{1}, 2.5F) has six.
template <typename... T>
Bytes pack(T... values)
{
    Bytes bytes;
    const auto append = [&bytes](auto value) {
        for (const auto byte : std::bit_cast<std::array<std::uint8_t, sizeof value>>(value))
            bytes.push_back(byte);
    };
    (append(values), ...);
    return bytes;
}

// The value at an offset. Bytes past the end count as zero.
template <typename T>
T valueAt(const Bytes& bytes, std::size_t offset)
{
    std::array<std::uint8_t, sizeof(T)> raw{};
    for (std::size_t i = 0; i < raw.size() && offset + i < bytes.size(); ++i)
        raw[i] = bytes[offset + i];
    return std::bit_cast<T>(raw);
}

// Exactly `count` bytes from an offset, filled up with zeros.
Bytes slice(const Bytes& bytes, std::size_t offset, std::size_t count);

// Overwrites from an offset on, growing `bytes` where needed.
void put(Bytes& bytes, std::size_t offset, const Bytes& part);

Bytes toBytes(const std::string& text);
std::uint16_t crc16(const Bytes& bytes);

// A frame from the PC whose CRC was right.
struct Request {
    std::uint16_t command = 0;
    std::uint16_t flags = 0;
    std::uint16_t sequence = 0;
    Bytes frame;
    Bytes data; // From frame byte 30 up to the trailer.
    Clock::time_point received;

    bool wantsDefaults() const { return (flags & 0x4000) != 0; }
};

// Removes the first good request from the stream, along with whatever lies before it.
std::optional<Request> takeRequest(Bytes& stream);

enum class FlightMode : std::uint8_t { Manual, GpsCruise, GpsAtti, Atti };

// What the head of every reply tells about the controller.
struct Status {
    bool failSafe = false;
    bool fblOn = true;
    bool governorControl = true;
    FlightMode controlMode = FlightMode::Atti;
    bool gpsVariant = false;
    bool headingHold = true;
    std::uint8_t gyroGain = 45;
    std::array<std::uint8_t, 4> version{2, 4, 1, 6};
    std::string hardwareText = "TV240017";
    std::uint8_t errorCode = 0;
};

struct Reply {
    std::uint16_t id = 0;
    Bytes data = {};         // From frame byte 31.
    std::uint8_t result = 1; // Frame byte 30.
    std::uint16_t sequence = 0;
};

// The sealed frame, 35 bytes longer than the reply's data.
Bytes frameOf(const Reply& reply, const Status& status = {});

} // namespace sim
