// Turns advertisement events and inventory changes into analytics.
#include "activities/starbox/StarBoxService.h"
#include "economy/inventory/KnapsackItemMgr.h"
#include "economy/sdk/OrvelSDKService.h"
#include "economy/sdk/SDKService.h"
#include "economy/tracking/SDKServiceExtension.h"
#include "shell/GameStart.h"

namespace Tessel::Framework::MatchGame {

using namespace SDKServiceExtension;

namespace {

// Decides which tracking call a video gets. BeforeLevel and InLevel share one call and differ only
// in a flag.
enum class Place { Activity, BeforeLevel, InLevel, Elsewhere };

// One row of the table below: page is compared with the advertisement's page, and the rest is what
// gets tracked. activityId stays empty outside the activities.
struct VideoPage {
    std::string_view page;
    Place place;
    std::string_view eventPage;
    std::string_view reward;
    std::string_view activityId = {};
};

// A video whose page has no row here is not tracked. Each page may stand here only once, because
// the search doesn't stop at the first match and would track a second row as well.
constexpr VideoPage VideoPages[] = {
    {"LotteryFreeSpin", Place::Activity, "activity_page", "free_award", Constant::ActivityId::Lottery},
    {"dailyBonus", Place::Activity, "activity_page", "double_award", Constant::ActivityId::DailyBonus},
    {"VideoTask", Place::Activity, "activity_page", "free_award", Constant::ActivityId::VideoTask},
    {"StarBox", Place::Activity, "activity_page", "double_award", Constant::ActivityId::StarBox},
    {"freeCoinsAfterCloseShop", Place::Activity, "activity_page", "free_award",
     Constant::ActivityId::FreeCoinAfterCloseShop},
    {"packageReward", Place::InLevel, "level", "ad_gift"},
    {"addStep", Place::InLevel, "level_revive", "ad_gift"},
    {"propsGameBegin", Place::BeforeLevel, "level_start", "ad_gift"},
    {"SettlementAD", Place::InLevel, "level_success", "free_award"},
    {"freeCoins", Place::Elsewhere, "shop", "shop_ad"},
    {"lifeReward", Place::Elsewhere, "propup", "ad_gift"},
};

// The advertisement's page, and the event page that it is tracked under.
constexpr std::pair<std::string_view, std::string_view> InterstitialPages[] = {
    {"levelPass", "level_success"}, {"levelFail", "level_failed"}, {"backToMap", "level_pause"}};

void TrackVideo(const GameStart& game, const VideoPage& video, const OrvelAdData& adData) {
    SDKService& sdk = game.SDKService();
    if (video.place == Place::Activity) {
        const bool isStarBox = video.activityId == Constant::ActivityId::StarBox;
        // Only the star box reports its actual progress; every other activity reports 1.
        const ActivityTrackInfo activity(video.activityId, isStarBox ? game.StarBoxService().Process() : 1);
        TrackIncentiveAdOnActivity(sdk, &activity, video.eventPage, video.reward, &adData);
    } else if (video.place == Place::Elsewhere) {
        TrackIncentiveAd(sdk, video.eventPage, video.reward, &adData);
    } else {
        // The flag is true for a video within a level and false for one before it, such as
        // propsGameBegin.
        TrackIncentiveAdOnPlaying(sdk, game.PlayingLevel(), video.place == Place::InLevel, video.eventPage,
                                  video.reward, &adData);
    }
}

} // namespace

// Needs the SDK and inventory services, so it can run only after both are registered. All four
// advertisement events share one handler, which gets no hint of which one was raised except
// through adData.
void GameStart::SubscribeTracking() {
    auto& ads = SDKService().OrvelSdkService();
    for (auto* event : {&ads.OnRewarded(), &ads.OnAdClosed(), &ads.OnAdClicked(), &ads.OnAdShow()})
        event->Subscribe(this, &GameStart::TrackIncentiveAd);
    KnapsackService().OnKnapItemChanged().Subscribe(this, &GameStart::TrackResChanged);
}

// The type selects the table and the page selects the row. Other types and unknown pages pass
// without a trace.
void GameStart::TrackIncentiveAd(const OrvelAdData& adData) {
    if (adData.type == OrvelAdData::TYPE_VIDEO) {
        for (const VideoPage& video : VideoPages)
            if (video.page == adData.page)
                TrackVideo(*this, video, adData);
    } else if (adData.type == OrvelAdData::TYPE_INTERSTITIAL) {
        for (const auto& [page, eventPage] : InterstitialPages)
            if (page == adData.page)
                TrackInterstitialAd(SDKService(), eventPage, "ad", &adData);
    }
}

void GameStart::TrackResChanged(KnapItemType type, int change, const ResChangedData& context) {
    // Zero is neither a gain nor a use, and without this return it would be tracked as a use.
    if (change == 0)
        return;
    // The sign picks the function, and the change is passed on with its sign: using 3 coins calls
    // TrackCoinsUse with -3.
    if (type == KnapItemType::Coin)
        (change > 0 ? TrackCoinsGet : TrackCoinsUse)(SDKService(), change, context);
    else
        (change > 0 ? TrackPropGet : TrackPropUse)(SDKService(), type, change, context);
}

void GameStart::SetCurrentResChangedData(const ResChangedData& context) {
    // Keeps a copy, so the caller's context may end right after the call.
    currentResChangedData = std::make_shared<ResChangedData>(context);
}

} // namespace Tessel::Framework::MatchGame
