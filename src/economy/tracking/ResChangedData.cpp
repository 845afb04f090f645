/*
 * Merges the context of a resource change into an event's parameters.
 */
#include "economy/tracking/ResChangedData.h"

namespace Tessel::Framework::MatchGame {

void ResChangedData::FillData(TrackMap& map) const {
    if (OrvelAdData)
        OrvelAdData->FillData(map);
    if (ActivityTrackInfo)
        ActivityTrackInfo->FillData(map);
    // Comes after the ad and activity records, so a "model" already in the map is kept and Model
    // only fills the gap.
    if (!Model.empty() && !map.Contains("model"))
        map.Add("model", Model);
    if (PurchaseDetails)
        PurchaseDetails->FillData(map);
    map.Add("res_source", ResSource).Add("res_count", ResCount);
}

} // namespace Tessel::Framework::MatchGame
