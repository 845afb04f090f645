/*
 * Shows the video of the ad page and pays its coins when the reward arrives. The listener is set
 * at construction, and ShowVideo only stores what should follow the payment.
 */
#include "activities/free/FreeGiftsService.h"

#include "activities/common/ActivityTools.h"
#include "economy/ads/AdsService.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

using namespace ActivityTools;

FreeGiftsService::FreeGiftsService() {
    Game().AdsService().AddVideoRewardListener(this, AdPage, [this](const OrvelAdData& ad) { OnVideoReward(ad); });
}

bool FreeGiftsService::HasVideo() const {
    return Game().AdsService().HasVideo(AdPage);
}

void FreeGiftsService::ShowVideo(std::function<void(const OrvelAdData&)> completed,
                                 const std::function<void()>& onFailure) {
    if (HasVideo()) {
        // Stored before the video starts, since the reward handler reads it later; a newer call
        // replaces it.
        onComplete = std::move(completed);
        Game().AdsService().ShowVideo(AdPage);
    } else if (onFailure) {
        onFailure();
    }
}

void FreeGiftsService::OnVideoReward(const OrvelAdData& adData) {
    const ResChangedData context{
        .EventPage = "home", .GoToEventPage = "ad_gift", .ResSource = AdPage, .OrvelAdData = adData};
    // The ad data is captured by copy, because the callback may run after this call has returned.
    GrantVideoCoins(RewardCoinsCount, context, WhileAlive(this, [this, adData] {
                        if (onComplete)
                            onComplete(adData);
                    }));
}

} // namespace Tessel::Framework::MatchGame
