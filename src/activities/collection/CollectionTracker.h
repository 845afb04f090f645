#pragma once

namespace Tessel::Framework::MatchGame {

// The counter events of the collection activity. Only those that the tracking table lists are sent.
class CollectionTracker {
public:
    static void TrackEntranceAct();
    static void TrackEntrance2Act();
    static void TrackPrizeAct(int id);
    static void TrackTotalAct();
    static void TrackPassLevelAct(int passedLevels);
    // One event for every hundred that the amount has reached, up to 700.
    static void TrackCollectAmountAct(int amount);
};

} // namespace Tessel::Framework::MatchGame
