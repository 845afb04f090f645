/*
 * Opens the lottery window and marks the step done from the callback passed along.
 */
#include "activities/lottery/LotteryFlowProcessor.h"

#include "activities/common/ActivityTools.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

void LotteryFlowProcessor::Process() {
    ActivityTools::Game().OpenLotteryWindow("home", [this] { isDone = true; });
}

} // namespace Tessel::Framework::MatchGame
