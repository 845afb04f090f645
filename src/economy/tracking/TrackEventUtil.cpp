/*
 * Keeps one saved record per token, with a send count and a date, and decides from it whether an
 * event may go out again. The proxy asks ShouldTrackEvent first and calls RecordTrackEvent after
 * sending.
 */
#include "economy/tracking/TrackEventUtil.h"

#include "economy/tracking/TrackEventData.h"
#include "engine/core/Clock.h"
#include "shell/GameStart.h"
#include "shell/prefs/PlayerPrefService.h"

using namespace engine;

using namespace Tessel::Framework::MatchGame;

void TrackEventRecordData::Describe(Fields& f) {
    f("eventKey", eventKey);
    f("trackTimes", trackTimes);
    f("trackDateTicks", trackDateTicks);
}

Json TrackEventRecordData::ToJson() const {
    Json record;
    record.Set("eventKey", eventKey);
    record.Set("trackTimes", trackTimes);
    record.Set("trackDateTicks", trackDateTicks);
    return record;
}

std::string TrackEventUtil::GetPrefsSaveKey(const std::string& token) {
    return "@[TRACK_EVENT_PREFS_SAVE]" + token;
}

std::optional<TrackEventRecordData> TrackEventUtil::GetRecordData(const std::string& token) {
    PlayerPrefService& prefs = GameStart::Instance().PlayerPrefService();
    const std::string key = GetPrefsSaveKey(token);
    if (!prefs.UserPrefs().ContainsKey(key))
        return std::nullopt;
    return prefs.GetObject<TrackEventRecordData>(key);
}

// Saved at once: a record that waited for the next write could be lost, and a once-only event sent again.
void TrackEventUtil::RecordData(const TrackEventRecordData& record) {
    GameStart::Instance().PlayerPrefService().SetObject(GetPrefsSaveKey(record.eventKey), record);
}

void TrackEventUtil::RecordTrackEvent(const std::string& token) {
    const auto record = GetRecordData(token);
    // A missing record counts as 0, so the first send stores 1. Only the date is kept, without the
    // time of day.
    RecordData({token, (record ? record->trackTimes : 0) + 1, Clock::Now().Date().Ticks()});
}

// Not a pure query: for RepeatForDays, a yes based on an existing record also saves that record
// with its count reset.
bool TrackEventDecider::ShouldTrackEvent(const TrackEventData& data) {
    const auto record = TrackEventUtil::GetRecordData(data.EventToken);
    if (!record)
        return true;
    switch (data.TrackType) {
    case TrackEvent::TrackType::Repeat: return true;
    case TrackEvent::TrackType::Once: return record->trackTimes <= 0;
    case TrackEvent::TrackType::RepeatForDays:
        // Compares calendar dates: with a Cycle of 1, an event sent at 23:00 may go out again at
        // 00:30.
        if ((Clock::Now().Date() - DateTime(record->trackDateTicks)).TotalDays() < data.Cycle)
            return false;
        ResetSetRecordData(*record);
        return true;
    }
    // Reached only by a value outside the three enumerators; the exception leaves the proxy before
    // anything is sent.
    throw std::out_of_range("Unknown track type of " + data.EventKey);
}

// Keeps the old date; the RecordTrackEvent that follows the send stores the count 1 and today's
// date.
void TrackEventDecider::ResetSetRecordData(TrackEventRecordData record) {
    record.trackTimes = 0;
    TrackEventUtil::RecordData(record);
}
