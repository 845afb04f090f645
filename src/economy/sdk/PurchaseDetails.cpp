/*
 * Carries the store's purchase answer between JSON, the struct and the tracking map. One table
 * pairs each JSON key with its member, and both JSON directions loop over it, so they cannot drift
 * apart.
 */
#include "economy/sdk/PurchaseDetails.h"

#include "economy/sdk/HostBridge.h"

namespace Tessel::Framework::MatchGame {

namespace {
struct Field {
    std::string_view wireKey;
    std::string PurchaseDetails::* member;
};
// A field added here is read and written at once, but FillData has its own keys and needs its own
// entry.
constexpr Field WireFields[] = {
    {"SkuId", &PurchaseDetails::SkuId}, {"Price", &PurchaseDetails::Price}, {"Currency", &PurchaseDetails::Currency},
    {"State", &PurchaseDetails::State}, {"Token", &PurchaseDetails::Token}, {"OrderId", &PurchaseDetails::OrderId},
};
} // namespace

PurchaseDetails PurchaseDetails::FromJson(std::string_view text) {
    const engine::Json record = SDK::HostBridge::ParseRecord(text);
    PurchaseDetails details;
    for (const auto& [key, member] : WireFields)
        details.*member = SDK::HostBridge::TextOf(record, key);
    return details;
}

std::string PurchaseDetails::ToJson() const {
    engine::Json record;
    for (const auto& [key, member] : WireFields)
        record.Set(key, this->*member);
    return record.Dump();
}

void PurchaseDetails::FillData(TrackMap& map) const {
    map.Add("purchase_id", SkuId).Add("purchase_handle", State);
    map.Add("purchase_price", Price).Add("purchase_currency", Currency);
    map.Add("purchase_token", Token).Add("purchase_order_id", OrderId);
}

} // namespace Tessel::Framework::MatchGame
