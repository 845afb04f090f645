#pragma once

#include <vector>

namespace Tessel::Framework::MatchGame {

class LevelGiftData;
struct KnapsackItemRow;
struct LevelGiftRow;

// Answers whether a level carries a gift and what is in it, and keeps the gift that a win has earned until it is
// granted.
class LevelGiftService {
public:
    static constexpr const char* OwedGiftSaveKey = "[LevelGiftService][OwedGift]";

    LevelGiftService();

    const LevelGiftRow* GetLevelGiftItemByLevel(int level) const;
    bool HasLevelGift(int level) const;
    // Empty for a level without a gift.
    std::vector<const KnapsackItemRow*> GetLevelGiftRewardList(int level) const;

    // The gift is saved as owed in the frame of the win that earns it, so that a game closed on the way home, before
    // the gift's pop-up, still gets it at the next pass of the pop-up chain. Nothing is owed for a level without one.
    void OweLevelGift(int level);
    // 0 when nothing is owed.
    int OwedGiftLevel() const;
    // Adds the owed gift to the inventory and clears the debt in the same frame; empty when nothing is owed.
    std::vector<const KnapsackItemRow*> GrantOwedLevelGift();

private:
    const LevelGiftData* levelGiftData;
};

} // namespace Tessel::Framework::MatchGame
