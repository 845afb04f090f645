/*
 * Offers the collection window as a step of the pop-up chain, and marks the step done from the
 * callback given to the window.
 */
#include "activities/collection/CollectionActivityFlowerProcessor.h"

#include "activities/collection/CollectionActivityWindow.h"
#include "activities/collection/CollectionService.h"
#include "activities/common/ActivityTools.h"
#include "activities/core/ActivityService.h"
#include "shell/windows/WindowPopupCounter.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

using ActivityTools::Game;

bool CollectionActivityFlowerProcessor::NeedToProcess() {
    // One play on this launch is not enough, two are. The window raises the pop-up count in its
    // own OnShow, so a showing opened from elsewhere also rules this step out.
    return Game().PlayTimesOnThisLaunch() > 1 && Game().IsUpgraded() &&
           Game().CollectionService().HasCollectionActivity() &&
           Game().WindowPopupCounter().GetPopupCountToday<CollectionActivityWindow>() == 0;
}

void CollectionActivityFlowerProcessor::Process() {
    Game().OpenCollectionActivityWindow("home", ActivityService::CollectionActivityId,
                                        [this](Activity*) { isDone = true; });
}

} // namespace Tessel::Framework::MatchGame
