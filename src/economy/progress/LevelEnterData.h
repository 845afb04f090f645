#pragma once

#include "economy/tracking/ActivityTrackInfo.h"

#include <optional>

namespace Tessel::Framework::MatchGame {

// Travels with the level-start panel: the activity that sent the player to the level, if any.
struct LevelEnterData {
    std::optional<ActivityTrackInfo> activityTrackInfo;
};

} // namespace Tessel::Framework::MatchGame
