#pragma once

#include "engine/core/NamedEnum.h"
#include "shell/config/ConfigureDataBase.h"

#include <string>
#include <vector>

namespace Tessel::Framework::MatchGame {

namespace TrackEvent {
NAMED_ENUM(TrackType, Once, Repeat, RepeatForDays);
} // namespace TrackEvent

// Which attribution token a counter event sends, and how often it may.
struct TrackEventData {
    void Describe(engine::Fields& fields);

    std::string EventName{}; // for the debug log
    std::string EventKey{};  // the id that the game sends
    std::string EventToken{};
    TrackEvent::TrackType TrackType = TrackEvent::TrackType::Repeat;
    float Cycle = 0; // days, for RepeatForDays
    bool IsUse = true;
};

// The tracking table. In its file, a row with "For": [first, last] stands for one row for each of those numbers,
// which takes the place of "{0}"; a row without a token or a name uses its key.
class TrackEventDataTabel : public TableAsset {
public:
    static constexpr std::string_view Name = "TrackEventData";

    // A faulty row ends the reading, with an error in the log; the rows before it stay.
    void Read(const engine::Source& source) override;

    std::vector<TrackEventData> TrackEventDatas;
};

} // namespace Tessel::Framework::MatchGame
