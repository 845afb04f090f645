/*
 * Settles one lost level: it counts the loss, picks an offer by that count, and then either
 * revives the play or gives the level up. Init fills the properties that the window binds to, and
 * OnShow and OnHide bracket the time in which a video reward is accepted. Coins and video both end
 * in Revive. Each way out goes through Close, which drops the reward listener before it asks the
 * window to dismiss.
 */
#include "screens/failure/FailureViewModel.h"

#include "board/play/Eliminate.h"
#include "economy/ads/AdsService.h"
#include "economy/inventory/KnapsackItemMgr.h"
#include "economy/sdk/SDKMessageHandle.h"
#include "economy/sdk/SDKService.h"
#include "engine/core/Log.h"
#include "shell/GameStart.h"
#include "shell/audio/AudioServiceExtension.h"
#include "shell/language/ViewModuleExtension.h"
#include "shell/prefs/PlayerPrefService.h"
#include "shell/time/TimeUtil.h"

namespace Tessel::Framework::MatchGame {
namespace {

using namespace engine;
using EliminateModule::PrePropType;
using ViewModuleExtension::GetLocalText;

constexpr const char* VideoPage = "addStep";
constexpr const char* VideoRevivesTodayKey = "ReviveVideo_DailyNum";

enum TextId { Tip = 6, PlayOn = 8, Free = 9 };

struct Offer {
    int exchanges;
    int bombs;
    int price;
};
// By the number of losses in this play of the level; the last one stands from then on.
constexpr std::array<Offer, 4> Offers{{{0, 0, 900}, {1, 0, 1200}, {1, 1, 1500}, {2, 2, 1500}}};

} // namespace

FailureViewModel::FailureViewModel(EliminateModule::EliminateLoseInfo loseInfo)
    : game(GameStart::Instance()), loseInfo(std::move(loseInfo)) {
    // MainMenuViewModel assigns this same callback, so the model constructed last is the one that
    // hears the answers.
    game.SDKService().GetSDKMessageHandle().ChannelVideoStateCallBack =
        WhileAlive(this, [this](const std::string& page, bool available) { OnVideoState(page, available); });
}

// The count goes up before MakeOffer reads it, so the first loss gives 1 and takes the first
// offer. The video button is hidden before CheckVideo, so that an answer is not overwritten.
void FailureViewModel::Init() {
    AudioServiceExtension::PlayGameFailedMusic();
    game.SetReviveTimes(game.ReviveTimes() + 1);
    TipText = GetLocalText(Tip);
    PlayOnText = GetLocalText(PlayOn);
    ListTargets();
    MakeOffer(game.ReviveTimes());
    VideoBtnEnable = false;
    game.SDKService().CheckVideo(VideoPage);
    game.SDKService().TrackEvent("2_open_revivepage_op_imp", true);
}

void FailureViewModel::OnShow() {
    RushTipsEnable = false;
    game.AdsService().AddVideoRewardListener(this, VideoPage, [this](const auto&) { OnVideoReward(); });
}

void FailureViewModel::OnHide() {
    game.AdsService().RemoveVideoRewardListener(this);
}

std::vector<PrePropType> FailureViewModel::GetRewaredProps() const {
    std::vector<PrePropType> boosters(RewardSameNum.Get(), PrePropType::Exchange);
    boosters.insert(boosters.end(), RewardBombNum.Get(), PrePropType::Bomb);
    return boosters;
}

// TargetCounts holds what is still missing: with 20 wanted and 6 left, the element gets 14 as
// collected. Both count lists must be as long as TargetIcons, or at() throws.
void FailureViewModel::ListTargets() {
    Elements.Clear();
    for (std::size_t i = 0; i < loseInfo.TargetIcons.size(); ++i) {
        const int wanted = loseInfo.OrginTargetCounts.at(i);
        auto target =
            std::make_shared<ElementViewModel>(true, loseInfo.TargetIcons[i], wanted - loseInfo.TargetCounts.at(i));
        target->OrginNum = wanted;
        Elements.Add(std::move(target));
    }
}

void FailureViewModel::MakeOffer(int reviveTimes) {
    if (reviveTimes < 1)
        return;
    // Loss 2 reads index 1: one exchange for 1200. Loss 6 is capped at 4 and reads index 3: two of
    // each for 1500. A count below 1 has to return earlier, as the unsigned subtraction would
    // wrap.
    const Offer& offer = Offers[std::min<std::size_t>(reviveTimes, Offers.size()) - 1];
    RewardMovesNum = 1;
    RewardSameNum = offer.exchanges;
    RewardBombNum = offer.bombs;
    Coins = offer.price;
}

void FailureViewModel::OnVideoState(const std::string& page, bool available) {
    if (page != VideoPage || !available)
        return;
    Log::Debug("有复活视频广告");
    VideoBtnEnable = true;
    videoReviveAllowed = game.PlayerPrefService().GetInt(VideoRevivesTodayKey) <= 0;
    RePlayByVideoCommand.Enabled = videoReviveAllowed;
    // An earlier countdown must stop first, or two routines would write WatchVideoText in turn.
    Reset();
    if (videoReviveAllowed) {
        WatchVideoText = GetLocalText(Free);
        game.SDKService().TrackEvent("2_revivevideo_button_imp", true);
    } else {
        countdown = StartRoutine(CountDownToMidnight());
    }
}

Routine FailureViewModel::CountDownToMidnight() {
    for (int left = TimeUtil::GetRemmainTimeOfDay() - 1; left >= 0; --left) {
        WatchVideoText = TimeUtil::GetTimeFormat(left);
        co_await Seconds(1);
    }
}

void FailureViewModel::ReviveForCoins() {
    // exchange returns the previous value, so only the first press is tracked, even one that ends
    // at the bank.
    if (!std::exchange(coinButtonWasPressed, true))
        game.SDKService().TrackEvent("2_coinsrevive_button_click", true);
    // With too few coins the loss stays unsettled, and the player can press again after the bank.
    if (game.KnapsackService().GetItemCount(KnapItemType::Coin) < Coins)
        return game.OpenBankWindow("level_revive");

    const ResChangedData context{.EventPage = "level_failed", .ResSource = "level_failed"};
    game.SetCurrentResChangedData(context);
    game.KnapsackService().ChangeItemCount(KnapItemType::Coin, -Coins, context);
    game.PlayerPrefService().ComputePlayerReviveByCoinTimes(1);
    Revive();
}

void FailureViewModel::WatchVideo() {
    if (videoReviveAllowed)
        game.AdsService().ShowVideo(VideoPage);
}

void FailureViewModel::OnVideoReward() {
    game.SDKService().TrackEvent("2_revive_video_ad_imp", true);
    PlayerPrefService& prefs = game.PlayerPrefService();
    // OnVideoState allows a video only while this count is 0, so one reward uses up the offer.
    prefs.SetInt(VideoRevivesTodayKey, prefs.GetInt(VideoRevivesTodayKey) + 1);
    Revive();
}

void FailureViewModel::Revive() {
    Close();
    Eliminate::instance().ContinueAfterFailled(ExtraMoves, GetEliminatePrePropData());
}

void FailureViewModel::GiveUp() {
    // Showing the tips sets RushTipsEnable, so the second press gets past this check and gives up.
    if (NeedShowRushTips())
        return ShowRushTips();
    AudioServiceExtension::PlayButtonClick();
    game.ChargeAttempt("level_failed");
    Close();
    game.GiveUpLevel();
}

void FailureViewModel::Close() {
    // Not only when the window has gone: a reward that came while it closes would settle the loss a second time.
    OnHide();
    DismissRequest.Raise();
}

} // namespace Tessel::Framework::MatchGame
