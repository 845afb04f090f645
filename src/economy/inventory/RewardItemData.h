#pragma once

#include "shell/config/ConfigureDataBase.h"

#include <vector>

namespace Tessel::Framework::MatchGame {

struct RewardItemRow {
    void Describe(engine::Fields& fields);
    int Key() const { return giftID; }

    int giftID = 0;
    std::vector<int> propIDs; // ids of KnapsackItemData packs
};

// The gifts: what a store package, a level or an activity hands out.
class RewardItemData : public ConfigureDataBase<RewardItemRow> {
public:
    static constexpr std::string_view Name = "RewardItemData";
};

} // namespace Tessel::Framework::MatchGame
