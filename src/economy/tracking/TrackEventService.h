#pragma once

#include "economy/tracking/TrackEventHandler.h"

#include <string>
#include <unordered_map>

namespace Tessel::Framework::SDK {
class SdkFactory;
}

namespace Tessel::Framework::MatchGame {

// Sends counter events: bare ids that the tracking table turns into attribution tokens and throttles.
class TrackEventService {
public:
    explicit TrackEventService(const SDK::SdkFactory& sdkFactory);

    // An id without a row is sent only when forced: every time, as its own token.
    void TrackEvent(const std::string& eventId, bool trackEventIfNoData);
    void SetEnableLog(bool value) { trackEventHandler.EnableLog = value; }
    // Null when the table has no row in use for the id.
    const TrackEventData* GetEventData(const std::string& eventId) const;

private:
    void ReadTrackEventDatas();

    TrackEventHandlerProxy trackEventHandler;
    std::unordered_map<std::string, const TrackEventData*> trackEventDataMap;
};

} // namespace Tessel::Framework::MatchGame
