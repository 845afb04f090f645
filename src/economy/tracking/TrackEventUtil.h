#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class Fields;
class Json;
} // namespace engine

namespace Tessel::Framework::MatchGame {
struct TrackEventData;
}

// How often one attribution token was sent, and on which day last.
struct TrackEventRecordData {
    void Describe(engine::Fields& fields);
    engine::Json ToJson() const;

    std::string eventKey{}; // the token
    int trackTimes = 0;
    std::int64_t trackDateTicks = 0; // that day's midnight
};

// The send records in the player's store.
namespace TrackEventUtil {
std::string GetPrefsSaveKey(const std::string& token);
std::optional<TrackEventRecordData> GetRecordData(const std::string& token);
void RecordData(const TrackEventRecordData& record);
void RecordTrackEvent(const std::string& token);
} // namespace TrackEventUtil

// Decides from a token's record whether its row allows another send.
namespace TrackEventDecider {
bool ShouldTrackEvent(const Tessel::Framework::MatchGame::TrackEventData& data);
void ResetSetRecordData(TrackEventRecordData record);
} // namespace TrackEventDecider
