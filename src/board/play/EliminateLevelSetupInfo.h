#pragma once

#include "board/model/boosters/EliminatePrePropData.h"
#include "board/model/boosters/EliminateRushRewardData.h"
#include "board/play/results/CollectionInfo.h"

#include <optional>

namespace EliminateModule {

// Everything that the game around the board tells it when a level starts.
struct EliminateLevelSetupInfo {
    int Level = 0;
    int Times = 0; // how often the level has been played, which selects its variant
    bool IsWinned = false;
    int OneStarScore = 0;
    int TwoStarScore = 0;
    int ThreeStarScore = 0;
    std::optional<EliminateModule::EliminatePrePropData> EliminatePrePropData{};
    std::optional<EliminateRushRewardData> RushRewardPropData{};
    std::optional<EliminateModule::CollectionInfo> CollectionInfo{};
    bool MuteMusic = false;
    bool MuteSound = false;
};

} // namespace EliminateModule
