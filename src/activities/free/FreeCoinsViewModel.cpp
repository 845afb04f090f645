/*
 * Runs one showing of the free coins offer, from the video to the payment and the tracking. OnShow
 * listens for rewards of the page, a claim starts the video, and the listener then pays the coins
 * and asks for dismissal. OnHide stops listening and reports how the showing ended.
 */
#include "activities/free/FreeCoinsViewModel.h"

#include "activities/common/ActivityTools.h"
#include "economy/ads/AdsService.h"
#include "economy/tracking/SDKServiceExtension.h"
#include "engine/core/Log.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

using namespace ActivityTools;

namespace {

// Gives -1 when no level is being played, so that tracking can tell the home screen from a level.
int TrackedLevel() {
    return Game().IsPlaying() ? Game().PlayingLevel() : -1;
}

} // namespace

void FreeCoinsViewModel::OnShow() {
    // Reset here because OnHide judges each showing by itself.
    clickVideoOnThisShow = false;
    TitleText = LocalText(30025);
    TargetText = LocalText(30026);
    ClaimText = LocalText(30027);
    CoinsText = Format("x{}", RewardCoinsCount);
    if (HasVideo())
        TrackShopPopup("2_shopPopup_video_ad_imp");
    Game().AdsService().AddVideoRewardListener(this, videoPageType, [this](const auto& ad) { OnVideoReward(ad); });
    const ActivityTrackInfo page(videoPageType);
    SDKServiceExtension::TrackActivityEnter(Game().SDKService(), "shop", ActivityPage, &page, TrackedLevel(),
                                            Game().IsPlaying());
}

void FreeCoinsViewModel::OnHide() {
    // From here on, a reward for this page no longer reaches this view-model.
    Game().AdsService().RemoveVideoRewardListener(this);
    SDKService& sdk = Game().SDKService();
    // Only a showing without a started video is reported here.
    if (!clickVideoOnThisShow) {
        const ActivityTrackInfo activity(Constant::ActivityId::FreeCoinAfterCloseShop);
        SDKServiceExtension::TrackIncentiveAdOnActivity(sdk, &activity, ActivityPage, "free_award", nullptr);
    }
    const ActivityTrackInfo page(videoPageType);
    SDKServiceExtension::TrackActivityResult(sdk, ActivityPage, Game().IsPlaying() ? "level" : "home", &page,
                                             TrackedLevel(), Game().IsPlaying());
}

bool FreeCoinsViewModel::HasVideo() const {
    return Game().AdsService().HasVideo(videoPageType);
}

void FreeCoinsViewModel::TrackShopPopup(const char* eventId) const {
    // The shop pop-up counters are raised for this page alone; other pages pass through silently.
    if (videoPageType == "freeCoinsAfterCloseShop")
        TrackCounter(eventId);
}

void FreeCoinsViewModel::OnClaimClick() {
    if (!HasVideo())
        return;
    clickVideoOnThisShow = true;
    TrackShopPopup("2_shopPopup_video_ad_click");
    Game().AdsService().ShowVideo(videoPageType);
}

void FreeCoinsViewModel::OnVideoReward(const OrvelAdData& adData) {
    Log::Info("发放视频奖励:{}金币", RewardCoinsCount);
    // Removed before paying, so that one showing pays its coins once at most.
    Game().AdsService().RemoveVideoRewardListener(this);
    GrantVideoCoins(RewardCoinsCount,
                    {.EventPage = "home", .GoToEventPage = "free_coins", .ResSource = "ads", .OrvelAdData = adData});
    DismissRequest.Raise();
}

} // namespace Tessel::Framework::MatchGame
