#pragma once

#include "app/model.h"

#include <QString>

namespace kiv_app {

// The controller's identity and its parameter blocks as last read.
struct DeviceModel : Model {
    static constexpr ModelId kId = kDeviceModel;

    // True from the first sign of a controller on.
    bool online = false;
    QString deviceName;
    QString variantText;
    std::uint16_t servoType = 0;
    Block<28> mountBlock{};
    Block<22> centerSetBlock{};
    Block<11> engineBlock{};
    Block<20> governorGainBlock{};
    Block<49> tailGyroBlock{};
    Block<27> swashBlock{};
    Block<3> notchBlock{};
    Block<96> autopilotBlock{};
    Block<36> gimbalBlock{};
    Block<48> versionBlock{};
    Block<20> voltageBlock{};
    std::uint16_t receiverType = 0;
    Block<8> flybarlessBlock{};
};

} // namespace kiv_app
