#pragma once

// Names a controller family, and with it the plug-in that speaks to it.
using ProductId = int;
inline constexpr ProductId kProductId = 1002;
// Its boot loader alone answers the ping; its firmware answers a break.
inline constexpr ProductId kEarlierProductId = 1001;

// A kind of request. Its replies are reported as frames of the same number.
enum CmdClass : int {
    CMDCLASS_BREAK = 0,
    CMDCLASS_DEVICE_TEXT = 1,
    CMDCLASS_EXPORT = 2,
    CMDCLASS_IMPORT = 3,
    CMDCLASS_VERSION = 4,
    CMDCLASS_MOUNT = 5,
    CMDCLASS_CHANNELDATA = 6,
    CMDCLASS_CHANNELREVERSE = 7,
    CMDCLASS_CALIBRATION_START = 8,
    CMDCLASS_CALIBRATION_END = 9,
    CMDCLASS_SETREMOTEMODE = 10,
    CMDCLASS_SERVOCFG = 11,
    CMDCLASS_FBLKNOB = 12,
    CMDCLASS_STICKPOS = 13,
    CMDCLASS_CENTERSET = 14,
    CMDCLASS_ENGINEMAG = 15,
    CMDCLASS_ENGINE = 16,
    CMDCLASS_GV1 = 17,
    CMDCLASS_GV1EX = 18,
    CMDCLASS_TAILGYRO = 19,
    CMDCLASS_GET_SERVOTYPE = 20,
    CMDCLASS_ENTERBOOT = 21,
    CMDCLASS_ENTERBOOT2 = 22,
    BOOTPING = 23,
    CMDCLASS_FIRMWARE_BLOCK = 24,
    CMDCLASS_FIRMWARE_END = 25,
    CMDCLASS_SWASH = 26,
    CMDCLASS_SERVOPLACE = 27,
    CMDCLASS_HFKNOB = 28,
    CMDCLASS_AUTOPILOT = 29,
    CMDCLASS_NOTCHSET = 30,
    CMDCLASS_FEEDBACK = 31,
    CMDCLASS_IMUVIEW = 32,
    CMDCLASS_VOLTAGE_START = 33,
    CMDCLASS_VOLTAGE_STOP = 34,
    CMDCLASS_CURRENTVOLTAGE = 35,
    CMDCLASS_SET_SERVOTYPE = 36,
    CMDCLASS_GIMBAL = 37,
    CMDCLASS_DEVICEINFO = 38,
    CMDCLASS_RESET_ALL = 39,
    CMDCLASS_FLIGHTLOG = 40,
    CMDCLASS_VOLTAGE = 41,
    CMDCLASS_RECEIVER = 42,
    CMDCLASS_FLYBARLESS = 43,
    CMDCLASS_EIGHT_INT = 44,
    CMDCLASS_PARMPING = 45,
};

// The type of a frame whose reply id the plug-in does not know.
inline constexpr int kUnknownFrameType = 0xFFFF;
