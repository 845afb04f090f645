#include "economy/progress/IssueLevelGiftRewardFlowProcessor.h"

#include "economy/progress/LevelGiftService.h"
#include "shell/GameStart.h"

namespace Tessel::Framework::MatchGame {

// The gift is owed in the save from the win on, rather than read from the last win's level-up, which ends with the
// run: a game closed between the win and this step would lose it.
bool IssueLevelGiftRewardFlowProcessor::NeedToProcess() {
    LevelGiftService& gifts = GameStart::Instance().LevelGiftService();
    return gifts.HasLevelGift(gifts.OwedGiftLevel());
}

void IssueLevelGiftRewardFlowProcessor::Process() {
    GameStart& game = GameStart::Instance();
    game.OpenRewardGetCommonWindow(game.LevelGiftService().GrantOwedLevelGift(), false, [this] { isDone = true; });
}

} // namespace Tessel::Framework::MatchGame
