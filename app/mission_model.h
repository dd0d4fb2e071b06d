#pragma once

#include "app/model.h"

namespace kiv_app {

enum class MissionState { Start, Complete, Break, Progress };

// The latest event of a single command or a transaction.
struct MissionModel : Model {
    static constexpr ModelId kId = kMissionModel;

    int missionCode = -1;
    // Of the command that gave up.
    std::uint32_t commandId = 0;
    std::uint32_t replyId = 0;
    MissionState state = MissionState::Complete;
    // Counted in commands.
    std::uint32_t total = 0;
    std::uint32_t done = 0;
};

} // namespace kiv_app
