#pragma once

#include "board/model/level/EliminateLevelData.h"

#include <functional>

// The readers only check a level's syntax. This checks that a board can be built from it and played safely.
namespace EliminateModule {

// What the check needs to know of a kind's template.
struct ItemTemplateFacts {
    // The largest `customLife` that a level may give; nothing when there is no limit.
    std::optional<int> maxCustomLife;
};

// Gives nothing for a kind that has no item template.
using ItemTemplateLookup = std::function<std::optional<ItemTemplateFacts>(EliminateItemType)>;

// Raises a `LevelFormatError` that says what is wrong, and where. Without a lookup, templates are not checked.
void ValidateLevel(const EliminateLevelData& level, const ItemTemplateLookup& lookup = {});

} // namespace EliminateModule
