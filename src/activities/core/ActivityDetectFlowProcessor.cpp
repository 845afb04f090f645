/*
 * Looks through the activities in action for one whose window is due and opens it. NeedToProcess
 * and Process run the same search, so both agree on the activity as long as nothing changes in
 * between. The step ends when the window's callback has run and no reward is showing.
 */
#include "activities/core/ActivityDetectFlowProcessor.h"

#include "activities/common/ActivityTools.h"
#include "activities/core/Activity.h"
#include "activities/core/ActivityService.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

using ActivityTools::Game;

namespace {

bool IsDue(Activity& activity) {
    // Without a window, nothing would ever end the step.
    const bool hasWindow = activity.WindowId() >= SpecialWindowKind && activity.WindowId() <= CollectionWindowKind;
    if (!hasWindow || !activity.ShouldShowEntry())
        return false;
    // Having received all gifts rules out only the daily opening; a new gift opens the window
    // regardless.
    return (!activity.AllTasksIsReceived() && activity.ShouldOpenWindowOnMainMenuFirstTime()) ||
           activity.HasNewGiftCanReceive();
}

// The service's order decides between several due activities; the others get their turn when the
// step repeats.
Handle<Activity> FirstDueActivity() {
    for (Activity* activity : Game().ActivityService().GetInActionActivities())
        if (IsDue(*activity))
            return activity;
    return nullptr;
}

} // namespace

bool ActivityDetectFlowProcessor::NeedToProcess() {
    return static_cast<bool>(FirstDueActivity());
}

void ActivityDetectFlowProcessor::Process() {
    const Handle<Activity> activity = FirstDueActivity();
    // The activity may have stopped being due since NeedToProcess was asked. With no window there
    // is no callback, so the step has to end here.
    if (!activity) {
        isDone = true;
        return;
    }
    Game().OpenActivityWindow("home", activity->ActivityId(), activity->WindowId(), [this, activity](Activity*) {
        // Not every window clears all the marks, and one that stayed would open it again for ever.
        activity->AllTaskNewGiftCanReceiveShow();
        isDone = true;
    });
    activity->SetOpenTimeOnMainMenu(activity->OpenTimeOnMainMenu() + 1);
}

bool ActivityDetectFlowProcessor::IsDone() const {
    return isDone && !ActivityTools::IsShowingReward();
}

} // namespace Tessel::Framework::MatchGame
