#include "economy/progress/IssueLevelGiftRewardFlowProcessor.h"

#include "economy/inventory/KnapsackItemMgr.h"
#include "economy/progress/LevelGiftService.h"
#include "shell/GameStart.h"

namespace Tessel::Framework::MatchGame {

namespace {

int GiftLevel() {
    return GameStart::Instance().CurPlayerLevel() - 1;
}

} // namespace

bool IssueLevelGiftRewardFlowProcessor::NeedToProcess() {
    GameStart& game = GameStart::Instance();
    return game.IsUpgraded() && game.LevelGiftService().HasLevelGift(GiftLevel());
}

void IssueLevelGiftRewardFlowProcessor::Process() {
    GameStart& game = GameStart::Instance();
    const auto packs = game.LevelGiftService().GetLevelGiftRewardList(GiftLevel());
    game.KnapsackService().ReceiverKnapsackItems(
        packs, {.EventPage = "activity_page",
                .ResSource = Constant::ActivityId::LevelGift,
                .Model = "tutor",
                .ResCount = static_cast<int>(packs.size()),
                .ActivityTrackInfo = ActivityTrackInfo(Constant::ActivityId::LevelGift)});
    game.OpenRewardGetCommonWindow(packs, false, [this] { isDone = true; });
}

} // namespace Tessel::Framework::MatchGame
