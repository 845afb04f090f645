#include "economy/progress/LevelGiftService.h"

#include "economy/inventory/RewardItemData.h"
#include "economy/progress/LevelGiftData.h"
#include "engine/core/Log.h"
#include "shell/GameStart.h"
#include "shell/config/ConfigDataService.h"

using namespace engine;

namespace Tessel::Framework::MatchGame {

LevelGiftService::LevelGiftService()
    : levelGiftData(GameStart::Instance().ConfigDataService().LoadData<LevelGiftData>()) {}

const LevelGiftRow* LevelGiftService::GetLevelGiftItemByLevel(int level) const {
    return levelGiftData ? levelGiftData->GetItem(level) : nullptr;
}

bool LevelGiftService::HasLevelGift(int level) const {
    const LevelGiftRow* gift = GetLevelGiftItemByLevel(level);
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

} // namespace Tessel::Framework::MatchGame
