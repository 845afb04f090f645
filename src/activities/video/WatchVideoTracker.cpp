/*
 * Turns completed videos into counter events. Formats are registered by key first; a completion
 * then looks its format up and fills in the watch count, while the event for all videos together
 * has one fixed format.
 */
#include "activities/video/WatchVideoTracker.h"

#include "activities/common/ActivityTools.h"
#include "engine/core/Log.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

void WatchVideoTracker::AddTrackerFormat(const std::string& videoID, const std::string& format) {
    // emplace leaves an existing entry as it is, so a repeated key only logs a warning.
    if (!trackerMap.emplace(videoID, format).second)
        Log::Warning("添加视频打点format失败，存在重复key【{}】", videoID);
}

std::optional<std::string> WatchVideoTracker::TryGetTrackerID(const std::string& videoID, int watchTimes) const {
    const auto format = trackerMap.find(videoID);
    if (format == trackerMap.end())
        return std::nullopt;
    return FormatText(format->second, watchTimes);
}

void WatchVideoTracker::TrackWatchAllVideoEventOnCompleted(int watchTimes) const {
    // A count of 3 gives "2_videotime3_video_ad_click".
    ActivityTools::TrackListedCounter(Format("2_videotime{}_video_ad_click", watchTimes));
}

void WatchVideoTracker::TrackWatchVideoEventOnCompleted(const std::string& videoID, int watchTimes) const {
    // A key without a format sends nothing and raises no error.
    if (const auto eventId = TryGetTrackerID(videoID, watchTimes))
        ActivityTools::TrackListedCounter(*eventId);
}

} // namespace Tessel::Framework::MatchGame
