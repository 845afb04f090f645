/*
 * Offers the coins of the settlement video and leaves the payment to FreeGiftsService. Claiming
 * starts the video, and the window closes through the service's callback.
 */
#include "activities/free/FreeGiftsViewModel.h"

#include "activities/common/ActivityTools.h"
#include "activities/free/FreeGiftsService.h"
#include "economy/tracking/SDKServiceExtension.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

using namespace ActivityTools;

void FreeGiftsViewModel::OnShow() {
    clickVideoOnThisShow = false;
    TrackCounter("2_settlement_video_ad_imp");
    TitleText = LocalText(30008);
    TargetText = LocalText(30009);
    ButtonText = LocalText(30010);
    CoinsText = Format("x{}", FreeGiftsService::RewardCoinsCount);
}

void FreeGiftsViewModel::OnHide() {
    // Reports a showing that ended without a video being started; the flag is reset at each
    // OnShow.
    if (!clickVideoOnThisShow)
        SDKServiceExtension::TrackIncentiveAdOnPlaying(Game().SDKService(), Game().PlayingLevel(), true,
                                                       "level_success", "free_award", nullptr);
    if (onWindowHide)
        onWindowHide();
}

void FreeGiftsViewModel::OnClaimClick() {
    if (!Game().FreeGiftsService().HasVideo())
        return;
    clickVideoOnThisShow = true;
    TrackCounter("2_settlement_video_ad_click");
    // The callback holds this view-model, so it is wrapped to run only while that still exists.
    Game().FreeGiftsService().ShowVideo(WhileAlive(this, [this](const OrvelAdData&) { CloseWindow(); }));
}

} // namespace Tessel::Framework::MatchGame
