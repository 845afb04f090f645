/*
 * Converts ad records between the host's JSON and the struct, and copies them into tracking maps.
 * FromJson and ToJson use the same five keys, so a change to one needs the other.
 */
#include "economy/sdk/OrvelAdData.h"

#include "economy/sdk/HostBridge.h"

namespace Tessel::Framework::SDK::Orvel {

// This type and event number together make OrvelSDKService raise the video reward as well as the
// general one. The ad's id and name stay empty.
OrvelAdData OrvelAdData::CreateVideoRewardData(std::string_view page) {
    OrvelAdData data;
    data.page = page;
    data.type = TYPE_VIDEO;
    data.eventType = EVENT_ON_REWARDED;
    return data;
}

OrvelAdData OrvelAdData::FromJson(std::string_view text) {
    const engine::Json record = HostBridge::ParseRecord(text);
    OrvelAdData data;
    data.adId = HostBridge::TextOf(record, "adId");
    data.name = HostBridge::TextOf(record, "name");
    data.type = HostBridge::TextOf(record, "type");
    data.page = HostBridge::TextOf(record, "page");
    data.eventType = HostBridge::IntOf(record, "eventType");
    return data;
}

std::string OrvelAdData::ToJson() const {
    engine::Json record;
    record.Set("adId", adId);
    record.Set("name", name);
    record.Set("type", type);
    record.Set("page", page);
    record.Set("eventType", eventType);
    return record.Dump();
}

void OrvelAdData::FillData(MatchGame::TrackMap& map) const {
    map.Add("ads_type", type).Add("ads_platform", name).Add("ads_id", adId);
    // The order follows the event numbers 4 to 7: EVENT_ON_AD_CLOSED is 6, so index 2 gives
    // "close_ad". Other events get no ads_status at all.
    constexpr std::string_view statuses[] = {"click_ad", "complete_ad", "close_ad", "show_ad"};
    if (eventType >= EVENT_ON_AD_CLICKED && eventType <= EVENT_ON_AD_SHOW)
        map.Add("ads_status", statuses[eventType - EVENT_ON_AD_CLICKED]);
}

} // namespace Tessel::Framework::SDK::Orvel
