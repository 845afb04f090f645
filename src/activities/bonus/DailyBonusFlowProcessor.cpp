/*
 * Asks the seven-day service whether a bonus is due, opens its window, and ends the step from the
 * window's callback.
 */
#include "activities/bonus/DailyBonusFlowProcessor.h"

#include "activities/bonus/SevenDailyBonusService.h"
#include "activities/common/ActivityTools.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

using ActivityTools::Game;

bool DailyBonusFlowProcessor::NeedToProcess() {
    return Game().SevenDailyBonusService().HasDailyBonus();
}

void DailyBonusFlowProcessor::Process() {
    // The day opened rests on the claim time that NeedToProcess has just refreshed.
    Game().SevenDailyBonusService().DailyBonusDisplayAuto([this] { isDone = true; });
}

} // namespace Tessel::Framework::MatchGame
