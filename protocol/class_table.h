#pragma once

#include "common/cmd_class.h"
#include "common/link_frame.h"

#include <array>
#include <cstdint>
#include <optional>

// Every command class that this controller knows, with its ids and its timing.
namespace kiv_orvoone {

struct Request {
    std::uint16_t size;
    std::uint16_t commandId;
    std::uint16_t intervalMs;
    std::uint32_t timeoutMs;
};

struct ClassRow {
    CmdClass cmdClass;
    // Answers both of the class's requests.
    std::uint16_t replyId;
    std::optional<Request> prebuilt;
    std::optional<Request> built;
    // Is reported under the class too, but no request waits for it.
    std::optional<std::uint16_t> otherReplyId = {};
};

inline constexpr std::uint16_t kPrebuiltSize = 34;
inline constexpr std::uint32_t kUsualTimeoutMs = 2000;

// A request that only asks.
constexpr Request prebuilt(std::uint16_t commandId, std::uint16_t intervalMs,
                           std::uint32_t timeoutMs = kUsualTimeoutMs)
{
    return {kPrebuiltSize, commandId, intervalMs, timeoutMs};
}

// A request that carries data.
constexpr Request built(std::uint16_t size, std::uint16_t commandId, std::uint16_t intervalMs)
{
    return {size, commandId, intervalMs, kUsualTimeoutMs};
}

inline constexpr auto kClassTable = std::to_array<ClassRow>({
    {CMDCLASS_BREAK, 271, prebuilt(270, 700), {}},
    {CMDCLASS_DEVICE_TEXT, LinkFrame::kDeviceTextReplyId, {}, {}},
    {CMDCLASS_EXPORT, 659, {}, built(42, 658, 50)},
    {CMDCLASS_IMPORT, 661, {}, built(172, 660, 50)},
    {CMDCLASS_VERSION, 605, prebuilt(604, 500), {}},
    {CMDCLASS_MOUNT, 526, prebuilt(525, 500), built(62, 527, 500)},
    {CMDCLASS_CHANNELDATA, 541, prebuilt(540, 20), {}},
    {CMDCLASS_CHANNELREVERSE, 552, {}, built(36, 551, 500)},
    {CMDCLASS_CALIBRATION_START, 543, prebuilt(542, 500), {}},
    {CMDCLASS_CALIBRATION_END, 545, prebuilt(544, 500), {}},
    {CMDCLASS_SETREMOTEMODE, 657, {}, built(35, 656, 500)},
    {CMDCLASS_SERVOCFG, 616, prebuilt(615, 50), built(76, 617, 500)},
    {CMDCLASS_FBLKNOB, 641, prebuilt(640, 1000), built(69, 642, 500)},
    {CMDCLASS_STICKPOS, 614, prebuilt(613, 20), {}},
    {CMDCLASS_CENTERSET, 589, prebuilt(588, 500), built(56, 590, 500)},
    {CMDCLASS_ENGINEMAG, 587, prebuilt(586, 50), {}},
    {CMDCLASS_ENGINE, 560, prebuilt(559, 500), built(45, 561, 500)},
    {CMDCLASS_GV1, 629, prebuilt(627, 500), built(57, 628, 500)},
    {CMDCLASS_GV1EX, 632, prebuilt(630, 500), built(54, 631, 500)},
    {CMDCLASS_TAILGYRO, 548, prebuilt(547, 500), built(83, 549, 500)},
    {CMDCLASS_GET_SERVOTYPE, 568, prebuilt(567, 500), {}},
    {CMDCLASS_ENTERBOOT, 579, prebuilt(578, 500), {}},
    {CMDCLASS_ENTERBOOT2, 564, prebuilt(563, 500), {}},
    {BOOTPING, 258, prebuilt(257, 700, 300), {}},
    {CMDCLASS_FIRMWARE_BLOCK, 566, {}, built(291, 565, 500)},
    {CMDCLASS_FIRMWARE_END, 577, prebuilt(576, 500), built(38, 576, 50)},
    {CMDCLASS_SWASH, 522, prebuilt(521, 500), built(61, 523, 500)},
    {CMDCLASS_SERVOPLACE, 597, prebuilt(596, 50), {}},
    {CMDCLASS_HFKNOB, 644, prebuilt(643, 50), built(48, 645, 500)},
    {CMDCLASS_AUTOPILOT, 554, prebuilt(553, 500), built(130, 555, 500)},
    {CMDCLASS_NOTCHSET, 625, prebuilt(624, 500), built(37, 626, 500)},
    {CMDCLASS_FEEDBACK, 570, {}, built(36, 569, 500)},
    {CMDCLASS_IMUVIEW, 573, prebuilt(572, 500), {}},
    {CMDCLASS_VOLTAGE_START, 601, prebuilt(600, 500), {}},
    {CMDCLASS_VOLTAGE_STOP, 603, prebuilt(602, 500), {}},
    {CMDCLASS_CURRENTVOLTAGE, 581, prebuilt(580, 500), {}},
    {CMDCLASS_SET_SERVOTYPE, 574, {}, built(36, 573, 500), 575},
    {CMDCLASS_GIMBAL, 612, prebuilt(610, 500), built(70, 611, 500)},
    {CMDCLASS_DEVICEINFO, 599, prebuilt(598, 500), {}},
    {CMDCLASS_RESET_ALL, 663, prebuilt(662, 500, 4000), {}},
    {CMDCLASS_FLIGHTLOG, 558, prebuilt(557, 500), {}},
    {CMDCLASS_VOLTAGE, 583, prebuilt(582, 500), built(54, 584, 500)},
});

} // namespace kiv_orvoone
