#pragma once

#include "economy/sdk/OrvelAdData.h"
#include "economy/sdk/PurchaseDetails.h"
#include "economy/tracking/ActivityTrackInfo.h"

#include <optional>

namespace Tessel::Framework::MatchGame {

// Why coins, lives or items changed: filled by the feature that grants or spends them, turned into analytics by the
// controller. An aggregate, so that a caller names just what it knows: {.EventPage = "shop", .ResSource = "shop_ad"}.
struct ResChangedData {
    void FillData(TrackMap& map) const;

    int Level = -1;
    std::string EventPage{};
    std::string GoToEventPage{};
    std::string ResSource{};
    std::string Model{};
    int ResCount = 1;
    std::optional<SDK::Orvel::OrvelAdData> OrvelAdData{};
    std::optional<MatchGame::PurchaseDetails> PurchaseDetails{};
    std::optional<MatchGame::ActivityTrackInfo> ActivityTrackInfo{};
};

} // namespace Tessel::Framework::MatchGame
