/*
 * Reads the tracking table by expanding each source item, a pattern row with a range of numbers,
 * into finished rows.
 */
#include "economy/tracking/TrackEventData.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

using namespace engine;

namespace Tessel::Framework::MatchGame {

namespace {

struct RowFamily {
    void Describe(Fields& f) {
        pattern.Describe(f);
        f("For", range);
    }

    TrackEventData pattern;
    // Stays {0, 0} for an item without "For", which makes the loop in Read run exactly once.
    std::array<int, 2> range{};
};

} // namespace

void TrackEventData::Describe(Fields& f) {
    f.Required("EventKey", EventKey);
    // Must come after the key is read and before the two optional fields, or the fallback would
    // overwrite their values.
    EventName = EventToken = EventKey;
    f("EventName", EventName);
    f("EventToken", EventToken);
    f("TrackType", TrackType);
    f("Cycle", Cycle);
    f("IsUse", IsUse);
}

void TrackEventDataTabel::Read(const Source& source) {
    try {
        for (const Source& item : source["TrackEventDatas"].Items()) {
            const auto family = item.As<RowFamily>();
            // Both ends count: [1, 3] with the key "win_{0}" gives win_1, win_2 and win_3.
            for (int number = family.range[0]; number <= family.range[1]; ++number) {
                TrackEventData& row = TrackEventDatas.emplace_back(family.pattern);
                for (std::string* text : {&row.EventName, &row.EventKey, &row.EventToken})
                    *text = FormatText(*text, number);
            }
        }
    } catch (const std::exception& error) {
        Log::Error("事件追踪配置表有误。{}", error.what());
    }
}

} // namespace Tessel::Framework::MatchGame
