/*
 * Opens the rush window from the pop-up chain after an upgrade, when the rush service reports a
 * newly reached gift or an introduction still due.
 */
#include "activities/rush/RushFlowProcessor.h"

#include "activities/common/ActivityTools.h"
#include "activities/rush/RushLevelService.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

using ActivityTools::Game;

bool RushFlowProcessor::NeedToProcess() {
    const RushLevelService& rush = Game().RushLevelService();
    return Game().IsUpgraded() && ((rush.HasGift() && rush.IsUpgrade()) || rush.ShouldOpenWindow());
}

void RushFlowProcessor::Process() {
    // Returns at once; the step is done only when the window runs this callback.
    Game().OpenRushIntroduceWindow(RushEntry::PopupChain, [this] { isDone = true; }, {});
}

} // namespace Tessel::Framework::MatchGame
