/*
 * Builds the event names of the collection activity and sends them through TrackListedCounter. The
 * functions keep no state, so what has been sent before has no influence on a call.
 */
#include "activities/collection/CollectionTracker.h"

#include "activities/common/ActivityTools.h"
#include "engine/core/Format.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

using ActivityTools::TrackListedCounter;

void CollectionTracker::TrackEntranceAct() {
    TrackListedCounter("2_window4_Entrance_act");
}

void CollectionTracker::TrackEntrance2Act() {
    TrackListedCounter("2_window4_Entrance2_act");
}

void CollectionTracker::TrackPrizeAct(int id) {
    TrackListedCounter(Format("2_window4_Prize{}_act", id));
}

void CollectionTracker::TrackTotalAct() {
    TrackListedCounter("1_window4_Total_act");
}

void CollectionTracker::TrackPassLevelAct(int passedLevels) {
    TrackListedCounter(Format("2_window4_lv{}_act", passedLevels));
}

void CollectionTracker::TrackCollectAmountAct(int amount) {
    // An amount of 350 sends the events for 100, 200 and 300. Below 100 nothing is sent, and from
    // 700 on it is the same seven events. The count starts at 100 again with each call.
    for (int threshold = 100; threshold <= std::min(amount, 700); threshold += 100)
        TrackListedCounter(Format("2_window4_amount{}_act", threshold));
}

} // namespace Tessel::Framework::MatchGame
