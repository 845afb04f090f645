#pragma once

#include "board/model/level/EliminateEnums.h"
#include "board/rules/EliminateReactInfo.h"

// The areas that special pieces reach.
namespace EliminateModule {

// One cell of an area, by its offset from the centre.
struct AreaCell {
    GridPlace offset;
    float delay = 0;        // seconds until it is hit
    float waveStrength = 0; // how hard its items are pushed away from the centre
    bool spreadsGrass = false;
};

using EliminateReactionRangeInfo = std::vector<AreaCell>;

// The four sides, in the order in which reactions visit them.
inline constexpr std::array REACTION_SIDES{EliminateGridDirection::Up, EliminateGridDirection::Down,
                                           EliminateGridDirection::Right, EliminateGridDirection::Left};

// The area of a bomb reaction; empty for any other.
EliminateReactionRangeInfo GetReactionRangeInfo(EliminateReactType type);
// What one missile, or a pair, hits as it takes off.
EliminateReactionRangeInfo MissleRange();
EliminateReactionRangeInfo TrippleMissleRange();

EliminateReactionRangeInfo WithGrass(EliminateReactionRangeInfo area, bool spreadsGrass);

} // namespace EliminateModule
