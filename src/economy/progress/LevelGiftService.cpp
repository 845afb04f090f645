/*
 * Looks up the gift of a level and keeps the one still owed in the preferences. A win records the
 * debt with OweLevelGift, and GrantOwedLevelGift later clears it, puts the packs in the knapsack
 * and returns them for display. The gift table leads to a reward id, and the reward to its packs.
 */
#include "economy/progress/LevelGiftService.h"

#include "economy/inventory/KnapsackItemMgr.h"
#include "economy/inventory/RewardItemData.h"
#include "economy/progress/LevelGiftData.h"
#include "engine/core/Log.h"
#include "shell/GameStart.h"
#include "shell/config/ConfigDataService.h"
#include "shell/prefs/PlayerPrefService.h"

using namespace engine;

namespace Tessel::Framework::MatchGame {

LevelGiftService::LevelGiftService()
    : levelGiftData(GameStart::Instance().ConfigDataService().LoadData<LevelGiftData>()) {}

const LevelGiftRow* LevelGiftService::GetLevelGiftItemByLevel(int level) const {
    return levelGiftData ? levelGiftData->GetItem(level) : nullptr;
}

bool LevelGiftService::HasLevelGift(int level) const {
    const LevelGiftRow* gift = GetLevelGiftItemByLevel(level);
    // Both links must exist: a gift row whose reward id is not in the reward table counts as no
    // gift.
    return gift && GameStart::Instance().RewardItemData().GetItem(gift->GiftConfigure);
}

std::vector<const KnapsackItemRow*> LevelGiftService::GetLevelGiftRewardList(int level) const {
    const LevelGiftRow* gift = GetLevelGiftItemByLevel(level);
    if (!gift)
        return {};
    if (const RewardItemRow* reward = GameStart::Instance().RewardItemData().GetItem(gift->GiftConfigure))
        return GameStart::PropIDsToKnapsackItemPacks(reward->propIDs);
    Log::Warning("【LevelGift】第{}关没有配置奖励项", level);
    return {};
}

void LevelGiftService::OweLevelGift(int level) {
    // A level without a gift leaves an earlier debt as it is. There is one slot, so a new gift
    // level overwrites the level stored before.
    if (HasLevelGift(level))
        GameStart::Instance().PlayerPrefService().SetInt(OwedGiftSaveKey, level);
}

int LevelGiftService::OwedGiftLevel() const {
    return GameStart::Instance().PlayerPrefService().GetInt(OwedGiftSaveKey);
}

std::vector<const KnapsackItemRow*> LevelGiftService::GrantOwedLevelGift() {
    GameStart& game = GameStart::Instance();
    const int level = OwedGiftLevel();
    // 0 stands for no debt.
    if (level == 0)
        return {};
    // Cleared before the packs are handed out, so a second call finds 0 and can't grant the same
    // gift again. The level was read beforehand for the lookup below.
    game.PlayerPrefService().SetInt(OwedGiftSaveKey, 0);
    const auto packs = GetLevelGiftRewardList(level);
    game.KnapsackService().ReceiverKnapsackItems(
        packs, {.EventPage = "activity_page",
                .ResSource = Constant::ActivityId::LevelGift,
                .Model = "tutor",
                .ResCount = static_cast<int>(packs.size()),
                .ActivityTrackInfo = ActivityTrackInfo(Constant::ActivityId::LevelGift)});
    return packs;
}

} // namespace Tessel::Framework::MatchGame
