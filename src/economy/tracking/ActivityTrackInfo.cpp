/*
 * Adds an activity's id, loop and progress to an event's map, with the progress written as text.
 */
#include "economy/tracking/ActivityTrackInfo.h"

#include "engine/core/Format.h"

using namespace engine;

namespace Tessel::Framework::MatchGame {

void ActivityTrackInfo::FillData(TrackMap& map) const {
    map.Add("activity_id", id).Add("activity_loop", loop).Add("activity_progress", FloatText(process));
}

} // namespace Tessel::Framework::MatchGame
