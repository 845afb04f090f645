#pragma once

#include "board/model/level/EliminateItemType.h"

#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace EliminateModule {

using ItemTypeSet = std::set<EliminateItemType>;

// The weighted palette from which a page's `Random` items get their colours. A draw avoids the frozen colours, those
// that would make a match, as long as another one is left.
struct EliminateRandomItemData {
    std::vector<EliminateItemType> randomTypes{};
    std::vector<int> randomRates{};

    EliminateItemType GetRandomType(const ItemTypeSet& frozen) const;
    // Position j of `kindsByColour` stands for colour j + 1.
    static EliminateItemType GetSpecialRandomType(std::span<const EliminateItemType> kindsByColour,
                                                  const ItemTypeSet& frozen);
    static EliminateItemType IntToMatchType(int index);

    static std::string ToRandomItemString(const EliminateRandomItemData& data, int depth);
    static EliminateRandomItemData ToRandomItemData(std::string_view text, int depth);
};

} // namespace EliminateModule
