/*
 * Runs the claim made in the seven-day window. Init turns the current day and the total into one
 * model per day. Both buttons and the video's reward event go through GiveTodayGift, which grants
 * once, and the reward is then presented by ShowGranted. The opener's callback is either passed on
 * to the reward window or run on hide.
 */
#include "activities/bonus/DailyBonusViewModel.h"

#include "activities/bonus/SevenDailyBonusService.h"
#include "activities/common/ActivityTools.h"
#include "economy/ads/AdsService.h"
#include "economy/inventory/KnapsackItemMgr.h"
#include "economy/inventory/RewardItemData.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

using namespace ActivityTools;

namespace {

constexpr const char* TrackId = Constant::ActivityId::DailyBonus;

} // namespace

void DailyBonusViewModel::Init(const Bundle& bundle) {
    using enum DailyBonusData::EarnType;
    TrackCounter("2_open_signpage_op_imp");
    currentDay = bundle.Get<int>("CurrentDay");
    // Days count from 0 here and from 1 in the table, so currentDay 2 reads row 3. The result can
    // be null and is tested before use.
    TodayITem = Game().DailyBonusData().GetItem(currentDay + 1);
    for (int index = 0; index < bundle.Get<int>("TotalDays"); ++index) {
        // With currentDay 2 of 7, indexes 0 and 1 are received, 2 is active and 3 to 6 are
        // unavailable.
        const auto earnType = index < currentDay ? Received : index == currentDay ? Active : Unavailable;
        if (const DailyBonusRow* row = Game().DailyBonusData().GetItem(index + 1))
            DailyBonusItemViewModels.Add(std::make_shared<DailyBonusItemViewModel>(*row, earnType));
        else
            Log::Error("{} has no row for day {}", DailyBonusData::Name, index + 1);
    }
}

void DailyBonusViewModel::OnShow() {
    TitleText = LocalText(56);
    ClaimText = LocalText(30010);
    Claimx2Text = LocalText(57);
    Game().AdsService().AddVideoRewardListener(this, SevenDailyBonusService::VideoPage, [this](const OrvelAdData&) {
        TrackCounter("2_sign_video_ad_imp");
        GiveTodayGift(2);
        ShowGranted();
    });
    TrackEnter("home", TrackId);
}

void DailyBonusViewModel::OnHide() {
    Game().AdsService().RemoveVideoRewardListener(this);
    TrackLeftForHome(TrackId);
    // Still here only if something other than the reward covered the window; the opener must not wait for ever.
    RunOnce(onWindowHide);
}

void DailyBonusViewModel::OnClaim() {
    GiveTodayGift(1);
    ShowGranted();
}

void DailyBonusViewModel::OnMakeItDouble() {
    // The grant comes before the video, so the listener's own GiveTodayGift(2) returns at once and
    // its part is to show the reward.
    GiveTodayGift(2);
    TrackCounter("2_sign_video_ad_click");
    Game().AdsService().ShowVideo(SevenDailyBonusService::VideoPage);
}

void DailyBonusViewModel::GiveTodayGift(int multiple) {
    if (grantedMultiple > 0)
        return;
    // The first multiple stays: after the video button, a press on claim still shows the gift
    // twice.
    grantedMultiple = multiple;
    TrackCounter(Format("1_{}ts_sign_ret", currentDay + 1));
    // The index passed is the next day to take. On the last day, currentDay 6 passes 7, which the
    // service stores as 0.
    Game().SevenDailyBonusService().SetActivityTime(Clock::Now(), currentDay + 1);
    if (const RewardItemRow* gift = TodayITem ? Game().RewardItemData().GetItem(TodayITem->propID) : nullptr)
        Game().KnapsackService().ReceiveRewardItem(*gift, ChangeContext(TrackId, ActivityTrackInfo(TrackId)), multiple);
}

void DailyBonusViewModel::ShowGranted() {
    // With no row there is no reward window to cover this one, so dismissal is requested here and
    // the callback is left for OnHide.
    if (!TodayITem)
        return DismissRequest.Raise();
    // Otherwise a video reward arriving now would open a second reward window.
    Game().AdsService().RemoveVideoRewardListener(this);
    Game().OpenRewardGetCommonWindow(std::vector(grantedMultiple, TodayITem), false,
                                     std::exchange(onWindowHide, nullptr));
}

} // namespace Tessel::Framework::MatchGame
