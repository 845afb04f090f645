/*
 * Shows the prize granted at launch and finishes the step through the window's callback.
 */
#include "activities/lottery/LotteryPrizeFlowProcessor.h"

#include "activities/common/ActivityTools.h"
#include "activities/lottery/LotteryService.h"

#include <vector>

namespace Tessel::Framework::MatchGame {

using namespace ActivityTools;

bool LotteryPrizeFlowProcessor::NeedToProcess() {
    return Game().LotteryService().HasUnshownPrize();
}

void LotteryPrizeFlowProcessor::Process() {
    // Taking the prize also clears it, so NeedToProcess is false afterwards.
    Game().OpenRewardGetCommonWindow(std::vector{Game().LotteryService().TakeUnshownPrize()}, false,
                                     [this] { isDone = true; });
}

} // namespace Tessel::Framework::MatchGame
