#include "tests/support/simulator/firmware.h"

#include <algorithm>
#include <stdexcept>

namespace sim {
namespace {

constexpr std::size_t kPageDataSize = 128;
constexpr std::size_t kImageBlockSize = 256;
constexpr std::uint8_t kRefused = 0;
constexpr std::uint8_t kNoSticks = 2;
constexpr std::uint8_t kInLoader = 254;
constexpr std::uint8_t kGovernorBit = 0x80;
constexpr std::uint8_t kSensorFaultBit = 0x02;
constexpr std::uint8_t kAdjustableBit = 0x80; // In the high byte of a knob word.
constexpr std::uint16_t kCalibrationMarker = 99;

constexpr std::array kStickOrder{kThrottle, kAileron, kElevator, kRudder, kPitch};

// But for the blocks, every command is answered by the next id.
Reply acknowledge(const Request& request, const Bytes& data = {}, std::uint8_t result = 1)
{
    return {static_cast<std::uint16_t>(request.command + 1), data, result};
}

std::size_t pageOffset(Block block)
{
    return static_cast<std::size_t>(block) * kEepromPageSize;
}

} // namespace

Firmware::Firmware() : eeprom(kEepromPages * kEepromPageSize)
{
    for (const BlockInfo& info : allBlocks())
        store(info.block, info.initial);
}

std::optional<Reply> Firmware::answer(const Request& request)
{
    std::optional<Reply> reply = answerInAnyMode(request);
    if (!reply)
        reply = inLoader ? answerInLoader(request) : answerInApplication(request);
    if (reply)
        reply->sequence = request.sequence;
    return reply;
}

Bytes Firmware::block(Block block) const
{
    if (isParameter(block))
        return slice(eeprom, pageOffset(block), initialBlock(block).size());
    Bytes bytes = live_.at(block);
    if (block == Block::Channels) {
        const Bytes radio = this->block(Block::Radio);
        bytes[0] = radio[0];
        for (int channel = 0; channel < kChannelCount; ++channel)
            bytes[positionOffset(channel) + 2] = radio[1 + channel];
    } else if (block == Block::EngineLive) {
        bytes[2] = (bytes[2] & ~kGovernorBit) | (this->block(Block::Engine)[4] & kGovernorBit);
    }
    return bytes;
}

void Firmware::patchBlock(Block block, std::size_t offset, const Bytes& bytes)
{
    Bytes whole = this->block(block);
    if (offset + bytes.size() > whole.size())
        throw std::length_error("more bytes than the controller's block holds");
    put(whole, offset, bytes);
    store(block, whole);

    if (block == Block::Channels) {
        Bytes radio{whole[0]};
        for (int channel = 0; channel < kChannelCount; ++channel)
            radio.push_back(whole[positionOffset(channel) + 2]);
        store(Block::Radio, radio);
    } else if (block == Block::EngineLive) {
        const std::uint8_t flags = this->block(Block::Engine)[4] & ~kGovernorBit;
        patchBlock(Block::Engine, 4,
                   {static_cast<std::uint8_t>(flags | (whole[2] & kGovernorBit))});
    }
}

void Firmware::setChannel(Channel channel, int position)
{
    const Bytes value = pack(static_cast<std::int16_t>(position));
    put(live_.at(Block::Channels), positionOffset(channel), value);
    if (const auto stick = std::ranges::find(kStickOrder, channel); stick != kStickOrder.end())
        put(live_.at(Block::Sticks), 2 * (stick - kStickOrder.begin()), value);
}

void Firmware::factoryReset()
{
    std::ranges::fill(eeprom, 0);
    for (const BlockInfo& info : allBlocks())
        if (isParameter(info.block))
            store(info.block, info.factory);
}

std::optional<Reply> Firmware::answerInAnyMode(const Request& request)
{
    switch (request.command) {
    case kPing:
        return acknowledge(request, {}, inLoader ? kInLoader : 1);
    case kReadVersion:
    case kReadDeviceInfo:
        return accessBlock(request);
    case kEnterBoot:
        inLoader = true;
        return acknowledge(request);
    case kFirmwareEnd: // Also after the loader has ended, as its first reply may have been lost.
        upload.finished = true;
        upload.byteCount = valueAt<std::uint32_t>(request.data, 0);
        inLoader = false;
        return acknowledge(request);
    default:
        return std::nullopt;
    }
}

std::optional<Reply> Firmware::answerInLoader(const Request& request)
{
    switch (request.command) {
    case kEnterBoot2:
        upload = {};
        return acknowledge(request);
    case kFirmwareBlock:
        upload.downloaded = valueAt<std::uint8_t>(request.data, 0) != 0;
        put(upload.image, request.sequence * kImageBlockSize,
            slice(request.data, 1, kImageBlockSize));
        return acknowledge(request);
    default:
        return std::nullopt;
    }
}

std::optional<Reply> Firmware::answerInApplication(const Request& request)
{
    switch (request.command) {
    case kBreak:
    case kStartCalibration:
    case kEndCalibration:
    case kCheckImu:
    case kStartVoltageCheck:
    case kStopVoltageCheck:
    case kReadFlightLog:
        return acknowledge(request);
    case kCheckOutput:
        return acknowledge(request, pack(valueAt<std::uint16_t>(request.data, 0), std::int16_t{0}));
    case kSetSwitchModes:
        patchBlock(Block::Radio, 0, slice(request.data, 0, 1));
        return acknowledge(request, slice(request.data, 0, 1));
    case kReverseChannel:
        if (const auto channel = valueAt<std::uint8_t>(request.data, 0); channel < kChannelCount)
            patchBlock(Block::Radio, 1 + channel, slice(request.data, 1, 1));
        return acknowledge(request, request.data);
    case kWriteServoType: // The one block whose write has a reply id of its own.
        write(Block::ServoType, request.data);
        return acknowledge(request, block(Block::ServoType));
    case kResetAll:
        factoryReset();
        return acknowledge(request);
    case kExport:
    case kImport:
        return transferPage(request);
    default:
        return accessBlock(request);
    }
}

std::optional<Reply> Firmware::accessBlock(const Request& request)
{
    const auto info = std::ranges::find_if(allBlocks(), [&](const BlockInfo& row) {
        return row.read == request.command || row.write == request.command;
    });
    if (info == allBlocks().end() || request.command == kAnyCommand)
        return std::nullopt;
    if (request.command == info->write)
        write(info->block, request.data);
    const bool factory = request.wantsDefaults() && isParameter(info->block);
    Reply reply{info->replyId, factory ? info->factory : block(info->block)};
    if (info->block == Block::Sticks && !sticksAvailable)
        reply.result = kNoSticks;
    return reply;
}

Reply Firmware::transferPage(const Request& request)
{
    const auto address = valueAt<std::uint32_t>(request.data, 0);
    const auto length = valueAt<std::uint32_t>(request.data, 4);
    const std::size_t offset = address / kPageDataSize * kEepromPageSize;
    Bytes data = pack(address, length);
    if (address % kPageDataSize != 0 || length != kPageDataSize || offset >= eeprom.size())
        return acknowledge(request, data, kRefused);
    if (request.command == kImport)
        put(eeprom, offset, slice(request.data, data.size(), kEepromPageSize));
    else
        put(data, data.size(), slice(eeprom, offset, kEepromPageSize));
    return acknowledge(request, data);
}

// What the controller alone decides survives a write, and one-off commands are not stored.
void Firmware::write(Block block, Bytes data)
{
    const Bytes old = this->block(block);
    data.resize(old.size());
    switch (block) {
    case Block::FblKnob:
        status.fblOn = data[2] == 1;
        [[fallthrough]];
    case Block::HfKnob:
        data[1] |= old[1] & kAdjustableBit;
        break;
    case Block::TailGyro:
        put(data, 5, slice(old, 5, sizeof(float))); // The head-holding gain.
        break;
    case Block::Engine:
        status.governorControl = (data[4] & kGovernorBit) != 0;
        data[4] = (data[4] & kGovernorBit) | (old[4] & kSensorFaultBit);
        break;
    case Block::Voltage:
        if (valueAt<std::uint16_t>(data, 0) == kCalibrationMarker)
            patchBlock(Block::LiveVoltage, 0, slice(data, 2, 2));
        put(data, 0, Bytes(4));
        break;
    default:
        break;
    }
    store(block, data);
}

void Firmware::store(Block block, const Bytes& bytes)
{
    if (!isParameter(block)) {
        live_[block] = bytes;
        return;
    }
    const std::size_t page = pageOffset(block);
    put(eeprom, page, bytes);
    put(eeprom, page + kPageDataSize, pack(crc16(slice(eeprom, page, kPageDataSize))));
}

} // namespace sim
