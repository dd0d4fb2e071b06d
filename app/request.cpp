#include "app/request.h"

#include "app/logging.h"
#include "common/link_frame.h"

#include <array>
#include <cstdio>

namespace {

// In the order of CmdClass.
constexpr std::array<const char*, CMDCLASS_PARMPING + 1> kClassNames{
    "CMDCLASS_BREAK",           "CMDCLASS_DEVICE_TEXT",    "CMDCLASS_EXPORT",
    "CMDCLASS_IMPORT",          "CMDCLASS_VERSION",        "CMDCLASS_MOUNT",
    "CMDCLASS_CHANNELDATA",     "CMDCLASS_CHANNELREVERSE", "CMDCLASS_CALIBRATION_START",
    "CMDCLASS_CALIBRATION_END", "CMDCLASS_SETREMOTEMODE",  "CMDCLASS_SERVOCFG",
    "CMDCLASS_FBLKNOB",         "CMDCLASS_STICKPOS",       "CMDCLASS_CENTERSET",
    "CMDCLASS_ENGINEMAG",       "CMDCLASS_ENGINE",         "CMDCLASS_GV1",
    "CMDCLASS_GV1EX",           "CMDCLASS_TAILGYRO",       "CMDCLASS_GET_SERVOTYPE",
    "CMDCLASS_ENTERBOOT",       "CMDCLASS_ENTERBOOT2",     "BOOTPING",
    "CMDCLASS_FIRMWARE_BLOCK",  "CMDCLASS_FIRMWARE_END",   "CMDCLASS_SWASH",
    "CMDCLASS_SERVOPLACE",      "CMDCLASS_HFKNOB",         "CMDCLASS_AUTOPILOT",
    "CMDCLASS_NOTCHSET",        "CMDCLASS_FEEDBACK",       "CMDCLASS_IMUVIEW",
    "CMDCLASS_VOLTAGE_START",   "CMDCLASS_VOLTAGE_STOP",   "CMDCLASS_CURRENTVOLTAGE",
    "CMDCLASS_SET_SERVOTYPE",   "CMDCLASS_GIMBAL",         "CMDCLASS_DEVICEINFO",
    "CMDCLASS_RESET_ALL",       "CMDCLASS_FLIGHTLOG",      "CMDCLASS_VOLTAGE",
    "CMDCLASS_RECEIVER",        "CMDCLASS_FLYBARLESS",     "CMDCLASS_EIGHT_INT",
    "CMDCLASS_PARMPING"};

Request makeRequest(CmdClass cmdClass, bool build, Request::Fill fill)
{
    return {cmdClass, build, std::move(fill),
            [cmdClass] { logFailure(L"Acquire %s\n", kClassNames.at(cmdClass)); }};
}

void askForDefaults(CommandRecord* record)
{
    ByteWriter({record->frame, record->frameLength}, LinkFrame::kFlagsAt)
        .u16(LinkFrame::kRequestFlag | LinkFrame::kDefaultsFlag);
}

} // namespace

ByteWriter requestData(const CommandRecord* record)
{
    return ByteWriter({record->frame, record->frameLength - LinkFrame::kTrailerSize},
                      LinkFrame::kRequestDataAt);
}

Request Request::read(CmdClass cmdClass)
{
    return makeRequest(cmdClass, false, [](CommandRecord*) {});
}

Request Request::defaults(CmdClass cmdClass)
{
    return makeRequest(cmdClass, false, askForDefaults);
}

Request Request::write(CmdClass cmdClass, Fill fill)
{
    return makeRequest(cmdClass, true, std::move(fill));
}

Request Request::then(Fill step) const
{
    auto both = [first = fill, second = std::move(step)](CommandRecord* record) {
        first(record);
        second(record);
    };
    return {cmdClass, build, std::move(both), reportMissing};
}

Request Request::orLog(std::wstring text) const
{
    return {cmdClass, build, fill, [line = std::move(text)] { logFailure(L"%ls", line.c_str()); }};
}

Request Request::orPrint(std::string text) const
{
    return {cmdClass, build, fill, [line = std::move(text)] { std::fputs(line.c_str(), stdout); }};
}

bool Request::overwritesParameters() const
{
    static constexpr std::array kParameterBlocks{
        CMDCLASS_MOUNT,     CMDCLASS_SWASH,    CMDCLASS_TAILGYRO, CMDCLASS_SET_SERVOTYPE,
        CMDCLASS_ENGINE,    CMDCLASS_GV1EX,    CMDCLASS_FBLKNOB,  CMDCLASS_FLYBARLESS,
        CMDCLASS_AUTOPILOT, CMDCLASS_NOTCHSET, CMDCLASS_HFKNOB,   CMDCLASS_CENTERSET,
        CMDCLASS_GIMBAL,    CMDCLASS_VOLTAGE};
    return build && std::ranges::count(kParameterBlocks, cmdClass) > 0;
}
