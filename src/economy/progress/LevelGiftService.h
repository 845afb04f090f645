#pragma once

#include <vector>

namespace Tessel::Framework::MatchGame {

class LevelGiftData;
struct KnapsackItemRow;
struct LevelGiftRow;

// Answers whether a level carries a gift and what is in it.
class LevelGiftService {
public:
    LevelGiftService();

    const LevelGiftRow* GetLevelGiftItemByLevel(int level) const;
    bool HasLevelGift(int level) const;
    // Empty for a level without a gift.
    std::vector<const KnapsackItemRow*> GetLevelGiftRewardList(int level) const;

private:
    const LevelGiftData* levelGiftData;
};

} // namespace Tessel::Framework::MatchGame
