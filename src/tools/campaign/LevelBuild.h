#pragma once

#include "board/model/level/EliminateLevelCoverData.h"
#include "tools/editor/ItemLayers.h"

namespace EliminateModule {

// A level made from its source, "007.txt", and the extras beside it, "007.json".
struct BuiltLevel {
    int number = 0;
    bool hard = false;
    EliminateLevelCoverData cover;
    std::string report;
};

// The number is the last run of digits in the file's name. Nothing, and the reasons in the log under the file's name,
// when the source has any fault or gives a level that can't be played.
std::optional<BuiltLevel> BuildLevel(const std::string& sourcePath, const ItemLayers& itemLayers);

// The game's table of star scores and hard levels, as JSON.
std::string LevelTableText(std::vector<BuiltLevel> levels);

} // namespace EliminateModule
