#pragma once

#include "economy/tracking/TrackMap.h"

namespace Tessel::Framework::MatchGame {

// The store's answer to one purchase request.
struct PurchaseDetails : ITrackData {
    // Throws when the text is not a JSON object; a missing key leaves its field empty.
    static PurchaseDetails FromJson(std::string_view text);
    std::string ToJson() const;
    void FillData(TrackMap& map) const override;
    bool Succeeded() const { return State == "success"; }

    std::string SkuId;
    std::string Price;
    std::string Currency;
    std::string State;
    std::string Token;
    std::string OrderId;
};

} // namespace Tessel::Framework::MatchGame
