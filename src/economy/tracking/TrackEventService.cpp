/*
 * Indexes the table's rows by key at construction and sends each event through the throttling
 * proxy with the row found for it.
 */
#include "economy/tracking/TrackEventService.h"

#include "economy/sdk/SdkFactory.h"
#include "economy/tracking/TrackEventData.h"
#include "engine/core/Log.h"
#include "shell/GameStart.h"
#include "shell/config/ConfigDataService.h"

using namespace engine;

namespace Tessel::Framework::MatchGame {

TrackEventService::TrackEventService(const SDK::SdkFactory& sdkFactory)
    : trackEventHandler(sdkFactory.CreateTrackEventHandler()) {
    ReadTrackEventDatas();
}

void TrackEventService::ReadTrackEventDatas() {
    const auto* table = GameStart::Instance().ConfigDataService().LoadData<TrackEventDataTabel>();
    if (!table)
        return Log::Error("事件追踪配置表缺失，请检查。");
    // The map points into the table's own rows, so the table must stay loaded and unchanged while
    // the service is in use. Of two rows in use with the same key the first wins; a row not in use
    // does not claim its key.
    for (const TrackEventData& row : table->TrackEventDatas)
        if (row.IsUse && !trackEventDataMap.emplace(row.EventKey, &row).second)
            Log::Error("事件追踪配置表存在重复key=>[{}]", row.EventKey);
}

const TrackEventData* TrackEventService::GetEventData(const std::string& eventId) const {
    const auto found = trackEventDataMap.find(eventId);
    return found == trackEventDataMap.end() ? nullptr : found->second;
}

// The row made up for a forced id keeps the default type Repeat, which the decider lets through
// every time.
void TrackEventService::TrackEvent(const std::string& eventId, bool trackEventIfNoData) {
    if (const TrackEventData* row = GetEventData(eventId))
        trackEventHandler.TrackEvent(*row);
    else if (trackEventIfNoData)
        trackEventHandler.TrackEvent({.EventKey = eventId, .EventToken = eventId});
}

} // namespace Tessel::Framework::MatchGame
