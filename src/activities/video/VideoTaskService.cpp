/*
 * Keeps each activity's next round time in the player's store as ticks, under a key of its own,
 * and asks the ads service about videos for one page.
 */
#include "activities/video/VideoTaskService.h"

#include "activities/common/ActivityTools.h"
#include "economy/ads/AdsService.h"
#include "shell/prefs/PlayerPrefService.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

using namespace ActivityTools;

std::string VideoTaskService::GetPlayNextRoundVideoTicksSaveKey(int activityId) {
    return Format("[VIDEOTASKSERVICE][PlayNextRoundVideoTicks][{}]", activityId);
}

std::int64_t VideoTaskService::GetPlayNextRoundVideoTicks(int activityId) const {
    return Prefs().GetLong(GetPlayNextRoundVideoTicksSaveKey(activityId));
}

void VideoTaskService::SetPlayNextRoundVideoTicks(int activityId, std::int64_t ticks) {
    Prefs().SetLong(GetPlayNextRoundVideoTicksSaveKey(activityId), ticks);
}

bool VideoTaskService::HasVideo() const {
    return Game().AdsService().HasVideo(VideoPage);
}

bool VideoTaskService::SinceHasVideo() {
    // Once true it stays true and the ads service is no longer asked; it lives in memory, so a new
    // run starts at false.
    sinceHasVideo = sinceHasVideo || HasVideo();
    return sinceHasVideo;
}

} // namespace Tessel::Framework::MatchGame
