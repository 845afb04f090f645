/*
 * Runs the prize wheel. A spin paid with coins and one earned by a video both end in StartLottery,
 * which draws the prize and records it as owed before anything moves. The Spin routine then only
 * plays out that result: it writes Rotation every frame, raises DialStopped, waits and grants what
 * is owed. Interaction is the lock they share: SetSpinning writes it, and ShowFreeSpin reads it to
 * decide on the ad button.
 */
#include "activities/lottery/LotteryViewModel.h"

#include "activities/common/ActivityTools.h"
#include "economy/ads/AdsService.h"
#include "economy/inventory/KnapsackItemData.h"
#include "economy/inventory/KnapsackItemMgr.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Routine.h"
#include "shell/time/CountdownInfo.h"
#include "shell/time/TimeUtil.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

using namespace ActivityTools;

namespace {

constexpr float PrizeDelay = 0.75f;

LotteryService& Lottery() {
    return Game().LotteryService();
}

} // namespace

const KnapsackItemRow* LotteryViewModel::PackOfSlot(int slot) {
    const LotteryItemInfo* prize = Lottery().GetLotteryItemInfoByPosition(slot);
    return prize ? Game().KnapsackItemData().GetItem(prize->reward) : nullptr;
}

void LotteryViewModel::OnShow() {
    Rotation = LotteryDial::RestAngle(1);
    // This also runs ShowFreeSpin, so the free-spin text and the ad button are right before either
    // event below has fired.
    SetSpinning(false);
    CostCoinsText = std::to_string(LotteryService::LotteryCostCoins);
    CoinsText = LocalText(49);
    TrackCounter("2_roulette_video_ad_imp");
    if (Lottery().HasFreeAndVideo())
        TrackCounter("2_roulette_button_click");

    Game().AdsService().AddVideoRewardListener(this, LotteryService::VideoPage,
                                               [this](const OrvelAdData&) { StartLottery(LotteryType::Ad); });
    Lottery().CountdownChanged().Subscribe(this, [this](LotteryService&) { ShowFreeSpin(); });
    Lottery().FreeStateChanged().Subscribe(this, [this](LotteryService&) { ShowFreeSpin(); });
}

void LotteryViewModel::OnHide() {
    Game().AdsService().RemoveVideoRewardListener(this);
    Lottery().CountdownChanged().Unsubscribe(this);
    Lottery().FreeStateChanged().Unsubscribe(this);
    RunOnce(onWindowHide);
}

// Without a countdown, because a free spin is ready or there is none to show, the button takes
// text 48 at size 50. The remaining time is set at 45.
void LotteryViewModel::ShowFreeSpin() {
    const CountdownInfo* countdown = Lottery().HasFree() ? nullptr : Lottery().FreeCountdown();
    VideoBtnTextSize = countdown ? 45 : 50;
    FreeText = countdown ? TimeUtil::GetTimeFormat(countdown->RemainTimeSpan()) : LocalText(48);
    // Service events can arrive in mid-spin, so the lock is checked here as well; otherwise such
    // an event would enable the button while the dial turns.
    AdBtnInteraction = Interaction && Lottery().HasFreeAndVideo();
}

void LotteryViewModel::OnClose() {
    TrackLeftForHome(Constant::ActivityId::Lottery);
    HideRequest.Raise();
}

void LotteryViewModel::OnSpinForVideo() {
    TrackCounter("2_roulette_video_ad_click");
    // The click is counted even when no video can be shown. The spin itself starts later, from the
    // reward listener added in OnShow.
    if (Lottery().HasFreeAndVideo())
        Lottery().ShowVideo();
}

void LotteryViewModel::OnSpinForCoins() {
    TrackCounter("2_roulette_coin_ad_click");
    // An empty wheel must not take the coins.
    if (!Lottery().CanDraw())
        return;
    KnapsackItemMgr& knapsack = Game().KnapsackService();
    if (knapsack.GetItemCount(KnapItemType::Coin) < LotteryService::LotteryCostCoins)
        return Game().OpenBankWindow("lottery");
    knapsack.ChangeItemCount(KnapItemType::Coin, -LotteryService::LotteryCostCoins, LotteryService::Context());
    StartLottery(LotteryType::CostCoins);
}

void LotteryViewModel::StartLottery(LotteryType lotteryType) {
    const LotteryItemInfo* prize = Lottery().GetRandomLotteryItemInfo(lotteryType);
    if (!prize)
        return;
    // Owed and booked in the frame that paid for the spin, in coins or with the video that has just been counted, so
    // that a spin cut short by the end of the run still pays at the next launch, and only once.
    Lottery().OwePrize(prize->reward);
    Lottery().LotterySuccessfully();
    StartRoutine(Spin(*prize));
}

// The prize is taken by value, so the coroutine holds its own copy across frames and does not
// depend on the row that StartLottery pointed to.
Routine LotteryViewModel::Spin(LotteryItemInfo prize) {
    SetSpinning(true);
    // The wait is the loop's increment, so the break on stopping skips it and DialStopped is
    // raised in the same frame.
    for (LotteryDial dial(dialInfo, Rotation, prize.position);; co_await NextFrame()) {
        dial.Step(Time::Delta());
        Rotation = dial.Rotation();
        if (dial.HasStopped())
            break;
    }
    DialStopped.Raise();
    Log::Info("position:{}", prize.position);
    co_await Seconds(PrizeDelay);
    // Input stays locked through the 0.75 second pause as well as the turn.
    SetSpinning(false);
    if (const KnapsackItemRow* pack = Lottery().GrantOwedPrize())
        Game().OpenRewardGetCommonWindow(std::vector{pack}, false);
}

void LotteryViewModel::SetSpinning(bool spinning) {
    // Must be set before ShowFreeSpin, which reads it.
    Interaction = !spinning;
    HorseRaceLampEnable = spinning;
    ShowFreeSpin();
}

} // namespace Tessel::Framework::MatchGame
