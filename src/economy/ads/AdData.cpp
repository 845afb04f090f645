/*
 * Ties the fields of an advertising row to their names in the configuration and finds the row of a
 * page.
 */
#include "economy/ads/AdData.h"

#include "engine/core/Fields.h"

#include <algorithm>

using namespace engine;

namespace Tessel::Framework::MatchGame {

void AdRow::Describe(Fields& f) {
    f.Required("VideoID", VideoID);
    f("LevelLimit", LevelLimit);
    f("CdSeconds", CdSeconds);
    f("LocalTimesPerEachDay", LocalTimesPerEachDay);
    f("GlobalTimesPerEachDay", GlobalTimesPerEachDay);
    f("VideoType", VideoType);
    f("VideoGroup", VideoGroup);
    f("GiveImmediately", GiveImmediately);
    f("Enable", Enable);
    f("WatchVideoCompletedEventID", WatchVideoCompletedEventID);
    f("EventPage", EventPage);
    f("GoToEventPage", GoToEventPage);
}

const AdRow* AdData::GetItem(std::string_view page) const {
    // Searched from the back, so the first match is the latest row. The result points into the
    // table, or is null for an unknown page, which callers must check.
    const auto found =
        std::find_if(Items().rbegin(), Items().rend(), [&](const AdRow& row) { return row.VideoID == page; });
    return found == Items().rend() ? nullptr : &*found;
}

} // namespace Tessel::Framework::MatchGame
