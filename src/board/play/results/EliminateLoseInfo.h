#pragma once

#include "board/play/results/EliminateStatisticsData.h"

namespace EliminateModule {

NAMED_ENUM(EliminateLoseType, UnKonw = -1, NoMoreMoves, CountDownBomb, Ghost);

// Why a level was lost and how far the player got. The three lists have one entry for each target, in HUD order.
struct EliminateLoseInfo {
    EliminateLoseType LoseType = EliminateLoseType::UnKonw;
    std::vector<engine::Sprite> TargetIcons{};
    std::vector<int> TargetCounts{}; // still wanted
    std::vector<int> OrginTargetCounts{};
    EliminateStatisticsData StatisticsData{};
};

} // namespace EliminateModule
