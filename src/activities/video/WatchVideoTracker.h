#pragma once

#include <map>
#include <optional>
#include <string>

namespace Tessel::Framework::MatchGame {

// Counter events for completed videos of any page, named after how many the player has watched today. Only those that
// the tracking table lists are sent.
class WatchVideoTracker {
public:
    // "{0}" in the format stands for the day's count. A page keeps its first format.
    void AddTrackerFormat(const std::string& videoID, const std::string& format);
    std::optional<std::string> TryGetTrackerID(const std::string& videoID, int watchTimes) const;
    void TrackWatchAllVideoEventOnCompleted(int watchTimes) const;
    void TrackWatchVideoEventOnCompleted(const std::string& videoID, int watchTimes) const;

private:
    std::map<std::string, std::string> trackerMap;
};

} // namespace Tessel::Framework::MatchGame
