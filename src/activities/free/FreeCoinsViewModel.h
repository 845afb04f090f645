/*
 * Declares the state and commands of an offer of coins for a video, with the ad page fixed at
 * construction.
 */
#pragma once

#include "activities/common/PromotionViewModel.h"
#include "economy/sdk/OrvelAdData.h"

namespace Tessel::Framework::MatchGame {

// Offers coins for one video of the page that its opener names.
class FreeCoinsViewModel : public PromotionViewModel {
public:
    // Used for the label, the log and the grant alike, so the amount shown is the amount paid.
    static constexpr int RewardCoinsCount = 200;

    explicit FreeCoinsViewModel(std::string pageType) : videoPageType(std::move(pageType)) {}
    void OnShow() override;
    void OnHide() override;

    TextProperty TitleText, TargetText, ClaimText, CoinsText;
    ClickCommand ClaimCommand{[this] { OnClaimClick(); }};
    ClickCommand CloseCommand{DismissRequest};

private:
    bool HasVideo() const;
    void TrackShopPopup(const char* eventId) const;
    void OnClaimClick();
    void OnVideoReward(const OrvelAdData& adData);

    // Selects the video and the reward listener, and names the page in tracking.
    std::string videoPageType;
    bool clickVideoOnThisShow = false;
};

} // namespace Tessel::Framework::MatchGame
