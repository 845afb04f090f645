#pragma once

#include "board/model/level/EliminateItemType.h"
#include "engine/core/Fields.h"

#include <map>
#include <vector>

namespace EliminateModule {

struct ItemScore {
    EliminateItemType itemType = EliminateItemType::None;
    int score = 0;

    void Describe(engine::Fields& f);
};

// The points for one life of each item kind.
class ItemScoreConfig {
public:
    void Describe(engine::Fields& f);

    int GetItemScore(EliminateItemType kind) const;
    // Lookups always read the table as it stands, so scores set here count at once and none are kept from before.
    void SetItemScores(std::vector<ItemScore> scores) { itemScores = std::move(scores); }

private:
    std::vector<ItemScore> itemScores;
    int defaultScore = 10;
};

} // namespace EliminateModule
