#include "activities/offer/OnSaleFlowProcessor.h"

#include "activities/common/ActivityTools.h"
#include "activities/offer/OnSaleService.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

using ActivityTools::Game;

bool OnSaleFlowProcessor::NeedToProcess() {
    return Game().OnSaleDetect();
}

void OnSaleFlowProcessor::Process() {
    // The sale may have ended since it was found running.
    if (!Game().OnSaleService().TryOpenOnSaleWindow("home", [this] { isDone = true; }))
        isDone = true;
}

bool OnSaleFlowProcessor::IsDone() const {
    return isDone && !ActivityTools::IsShowingReward();
}

} // namespace Tessel::Framework::MatchGame
