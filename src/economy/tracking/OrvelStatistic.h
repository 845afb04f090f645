#pragma once

#include "economy/tracking/TrackMap.h"

namespace Tessel::Framework::MatchGame::OrvelStatistic {

// Sends the in-level statistics to the host as lines of "key=value". Nothing is sent with the SDK switched off or
// without a host.

std::string ConvertToString(const TrackMap& map);
void ReportEvent(const std::string& msg);
inline void ReportEvent(const TrackMap& map) {
    ReportEvent(ConvertToString(map));
}

} // namespace Tessel::Framework::MatchGame::OrvelStatistic
