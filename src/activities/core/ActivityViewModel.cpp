/*
 * Gives an activity window its activity, its countdown and its closing steps. The activity is
 * looked up by id on each call, so it is null when the id is unknown.
 */
#include "activities/core/ActivityViewModel.h"

#include "activities/common/ActivityTools.h"
#include "activities/core/ActivityService.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

using namespace ActivityTools;

Activity* ActivityViewModel::Activity() const {
    return Game().ActivityService().GetActivityByID(activityId);
}

void ActivityViewModel::OnHide() {
    Game().ActivityService().RemoveOnActivityCountdownEvent(this);
    // The callback is cleared before it runs, so a second OnHide cannot call it again.
    if (const ActivityAction callback = std::exchange(onWindowHide, nullptr))
        callback(Activity());
}

void ActivityViewModel::FollowCountdown(std::function<void(TimeSpan)> show) {
    // The subscription lasts until OnHide removes it. Ticks without this activity leave the shown
    // time as it is.
    Game().ActivityService().AddOnActivityCountdownEvent(this, [this, show](const ActivityService::CountdownMap& map) {
        if (const auto timeLeft = map.find(activityId); timeLeft != map.end())
            show(timeLeft->second);
    });
}

void ActivityViewModel::Close(const InteractionRequest& request) {
    request.Raise();
    TrackLeftForHome(TrackId());
}

} // namespace Tessel::Framework::MatchGame
