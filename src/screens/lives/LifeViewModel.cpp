/*
 * Turns the state of the lives service into what the lives window shows, and carries out the
 * window's offers. The constructor subscribes to the service's messages, while OnShow fills the
 * texts and starts listening for purchases and video rewards. Changes in lives lead to ApplyState,
 * which works out the state, the timer and whether the coin and video offers are open; a timer
 * message only rewrites the time text.
 */
#include "screens/lives/LifeViewModel.h"

#include "economy/ads/AdsService.h"
#include "economy/inventory/KnapsackItemData.h"
#include "economy/inventory/KnapsackItemMgr.h"
#include "economy/lives/PlayerLifeService.h"
#include "economy/sdk/SDKService.h"
#include "economy/shop/InAppPurchaseService.h"
#include "economy/shop/StorePackageData.h"
#include "economy/tracking/SDKServiceExtension.h"
#include "shell/GameStart.h"
#include "shell/language/ViewModuleExtension.h"
#include "shell/prefs/PlayerPrefService.h"
#include "shell/time/TimeUtil.h"

using namespace engine;

namespace Tessel::Framework::MatchGame {

using ViewModuleExtension::GetLocalText;

namespace {

constexpr const char* VideoPage = "lifeReward";

void Count(const std::string& event) {
    GameStart::Instance().SDKService().TrackEvent(event, true);
}

void ShowLivesReceived(int count) {
    const KnapsackItemRow lives = KnapsackItemRow::Of(KnapItemType::LifeNum, count);
    GameStart::Instance().OpenRewardGetCommonWindow(std::vector{&lives}, false);
}

} // namespace

LifeViewModel::LifeViewModel(LifeWindowOpenChannel channel)
    : channel(channel),
      infinitePackage(GameStart::Instance().IAPService().GetStorePackageItemForID(InfiniteLifePackageId)) {
    // The package lookup can leave a null pointer. Disabling the command in that case is what lets
    // BuyInfiniteLives use the package without a check of its own.
    BuyInfiteLifeCommand.Enabled = infinitePackage != nullptr;
    Messenger& lives = GameStart::Instance().PlayerLifeService().Messenger();
    lives.Subscribe<LifeInifiteMessage>(this, [this](const auto&) { ApplyState(); });
    lives.Subscribe<NormalLifeMessage>(this, [this](const auto&) { ApplyState(); });
    lives.Subscribe<LifeTimeMessage>(
        this, [this](const auto& message) { Time = TimeUtil::GetLifeTimeFormat(message.Content); });
}

void LifeViewModel::OnShow() {
    Initialize();
    GameStart& game = GameStart::Instance();
    game.IAPService().OnBuyDone().Subscribe(this, &LifeViewModel::OnBuyDone);
    game.AdsService().AddVideoRewardListener(this, VideoPage,
                                             [this](const OrvelAdData& adData) { OnVideoReward(adData); });
}

void LifeViewModel::OnHide() {
    GameStart& game = GameStart::Instance();
    // This ends the three subscriptions made in the constructor; the two calls after it undo what
    // OnShow added.
    game.PlayerLifeService().Messenger().Unsubscribe(this);
    game.IAPService().OnBuyDone().Unsubscribe(this);
    game.AdsService().RemoveVideoRewardListener(this);
}

void LifeViewModel::Initialize() {
    // Forgetting the last answer lets OfferVideo count the offer as newly seen, at each showing
    // and again after a video reward.
    videoOffered.reset();
    Count("2_InfiniteLife_iap_pay_99_imp");
    Tip = GetLocalText(15);
    LifeVideoText = GetLocalText(17);
    TimeFormat = GetLocalText(30029);
    RefillLifesText = GetLocalText(30031);
    InifiteLifesText = GetLocalText(30032);
    WatchVideoText = GetLocalText(30033);
    InifiteLifePrice = infinitePackage ? infinitePackage->PriceText() : "";
    ApplyState();
}

void LifeViewModel::ApplyState() {
    using enum MatchGame::LifeState;
    const PlayerLifeService& lives = GameStart::Instance().PlayerLifeService();
    // The order of the tests decides: infinite lives win over the count, so a player with infinite
    // lives and a count of 0 is Infinite, not Empty.
    const auto state = lives.Inifite()                              ? Infinite
                       : lives.Life() >= PlayerLifeService::MaxLife ? Max
                       : lives.Life() == 0                          ? Empty
                                                                    : NoEmptyNoMax;
    const int seconds = lives.SecondsLeft();
    LifeNum = lives.Life();
    Inifite = lives.Inifite();
    // At the maximum a fixed text replaces the timer. Infinite lives with no seconds left keep the
    // text already there, while the other two states write the time even when it is zero.
    if (state == Max)
        Time = GetLocalText(30030);
    else if (seconds > 0 || state != Infinite)
        Time = TimeUtil::GetLifeTimeFormat(seconds);
    // Shorter texts start further to the right, so that each looks centred.
    TimePosition = Vec2(state == Max ? 75 : seconds >= 3600 ? 10 : 52, 0);
    // Comes after the count, timer and position are set, so that whoever receives the message
    // finds them matching the new state.
    SetLifeState(state);

    // With full or infinite lives neither a refill nor a single life is of use, so both offers
    // close. The video also needs an ad to be ready.
    const bool wantsLives = state == Empty || state == NoEmptyNoMax;
    LifeGetByCoinBtnCommand.Enabled = wantsLives;
    OfferVideo(wantsLives && GameStart::Instance().AdsService().HasVideo(VideoPage));
}

void LifeViewModel::SetLifeState(MatchGame::LifeState state) {
    const MatchGame::LifeState old = LifeState;
    // Stored before publishing, so a subscriber reads the same state from the property as from the
    // message. An unchanged state publishes nothing.
    LifeState = state;
    if (state != old)
        Messager.Publish(LifeStateChangedMessage{state, old});
}

void LifeViewModel::OfferVideo(bool offered) {
    // Counts only a change to offered. After a reset, true is counted and a second true is not;
    // false followed by true is counted again. A first false differs from the empty value but is
    // stopped by the last condition.
    if (std::exchange(videoOffered, offered) != offered && offered)
        Count("2_addlife_video_button_imp");
    LifeGetByVideoBtnCommand.Enabled = offered;
}

void LifeViewModel::Close() {
    DismissRequest.Raise();
    GameStart::Instance().TrackShopExit("propshop", EnterPage());
}

void LifeViewModel::RefillWithCoins() {
    GameStart& game = GameStart::Instance();
    Count("2_addlife_coins_button_click");
    // The price must be covered in full: 900 coins are enough, while 899 open the bank and leave
    // coins and lives as they are.
    if (game.KnapsackService().GetItemCount(KnapItemType::Coin) < RefillPrice)
        return game.OpenBankWindow("propup");

    game.KnapsackService().ChangeItemCount(KnapItemType::Coin, -RefillPrice,
                                           {.EventPage = "propup", .ResSource = "prop_buy", .Model = "prop_buy"});
    Count("2_addlife_coins_success");
    game.PlayerPrefService().UpdatePlayerLife(PlayerLifeService::MaxLife,
                                              {.EventPage = "propshop", .ResSource = "propshop", .Model = "-1"});
    // Opened on the way into a level or a retry, the window has done its job after a refill and
    // goes before the reward is shown. From elsewhere it stays open.
    if (channel == LifeWindowOpenChannel::LevelStart || channel == LifeWindowOpenChannel::RetryGame)
        DismissRequest.Raise();
    ShowLivesReceived(PlayerLifeService::MaxLife);
}

void LifeViewModel::AskForVideo() {
    Count("2_addlife_video_ad_click");
    GameStart::Instance().AdsService().ShowVideo(VideoPage);
}

void LifeViewModel::OnVideoReward(const OrvelAdData& adData) {
    Count("2_addlife_video_ad_imp");
    GameStart::Instance().PlayerPrefService().UpdatePlayerLife(
        1, {.EventPage = "propshop", .ResSource = "shop_ad", .Model = "-1", .OrvelAdData = adData});
    ShowLivesReceived(1);
    // Filling everything again brings the offers up to date with the new life and counts their
    // impressions afresh.
    Initialize();
}

void LifeViewModel::BuyInfiniteLives() {
    GameStart::Instance().IAPService().Buy(infinitePackage->CommodityID);
}

void LifeViewModel::OnBuyDone(const PurchaseDetails* details) {
    // Failed purchases and those of other packages can arrive here as well, so the event needs a
    // success with the matching SKU. The tracking call below gets every result, null included.
    if (details && details->Succeeded() && infinitePackage && details->SkuId == infinitePackage->CommodityID)
        Count("2_InfiniteLife_iap_pay_99");
    SDKServiceExtension::TrackShopPurchase(GameStart::Instance().SDKService(), "private_gift", details);
}

} // namespace Tessel::Framework::MatchGame
