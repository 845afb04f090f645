/*
 * Builds the SDK objects and joins the game's requests to the events that answer them. The
 * constructor picks a factory, creates the analytics agent, message handle and tracker from it or
 * beside it, and last connects the advertising events. Those events are filtered by advertisement
 * type into the service's own events, whose handlers then call the callback slots of the message
 * handle. Most other calls go straight to one of these objects.
 */
#include "economy/sdk/SDKService.h"

#include "economy/ads/AdsService.h"
#include "economy/sdk/HostBridge.h"
#include "economy/sdk/OrvelSDKListener.h"
#include "economy/sdk/SDKMessageHandle.h"
#include "economy/sdk/SdkFactory.h"
#include "economy/tracking/OVDataAgent.h"
#include "economy/tracking/SDKServiceExtension.h"
#include "economy/tracking/TrackEventService.h"
#include "engine/scene/Object.h"
#include "shell/GameStart.h"
#include "shell/prefs/PlayerPrefService.h"

#include <algorithm>
#include <array>

using namespace engine;

namespace Tessel::Framework::MatchGame {

SDKService::SDKService() {
    const GameStart& game = GameStart::Instance();
    // The factory comes first because the agent, the tracker and the advertising service are all
    // made with it.
    sdkFactory = SDK::Sdk::CreateSdkFactory(game.UseSDK());
    ovDataAgent = sdkFactory->CreateOvDataAgent();
    ovDataAgent->setLogSwitch(game.DebugLevelMode());
    ovDataAgent->setCustomShopEventPages({"onsale"});
    sdkMessageHandle = Object::Create(SDK::HostBridge::MessageHandleObject)->Add<SDKMessageHandle>();
    sdkMessageHandle->Init();
    trackEventService = std::make_unique<TrackEventService>(*sdkFactory);
    trackEventService->SetEnableLog(true);
    // Last, because the handlers connected here use the message handle and the tracker.
    InitializeOrvelSdkService();
}

// Defined here because the header only forward-declares the types that its unique_ptr members own,
// and deleting them needs the full types. Members are destroyed in reverse order, so the factory
// outlives the tracker and the advertising service, which were given references to it.
SDKService::~SDKService() = default;

void SDKService::InitializeOrvelSdkService() {
    const auto listener = Object::Create(SDK::HostBridge::AdListenerObject)->Add<OrvelSDKListener>();
    orvelSdkService = std::make_unique<SDK::Orvel::OrvelSDKService>(*sdkFactory, *listener);

    // Forwards an event only when the advertisement has the wanted type: a video reported by
    // OnAdShow is not raised as an interstitial. The target event is held by reference, so it must
    // live as long as the subscription.
    const auto relay = [this](OrvelAdEvent& from, std::string_view type, OrvelAdEvent& to) {
        from.Subscribe(this, [type, &to](const OrvelAdData& adData) {
            if (adData.type == type)
                to.Raise(adData);
        });
    };
    relay(orvelSdkService->OnRewarded(), OrvelAdData::TYPE_VIDEO, onVideoReward);
    relay(orvelSdkService->OnAdShow(), OrvelAdData::TYPE_INTERSTITIAL, onInterstitialShowSucceed);
    relay(orvelSdkService->OnAdClosed(), OrvelAdData::TYPE_INTERSTITIAL, onInterstitialClosed);
    // Not filtered by type, so subscribers see every load and must look at the type themselves.
    orvelSdkService->OnAdLoadSucceeded().Subscribe(
        this, [this](const OrvelAdData& adData) { onAdLoadSucceeded.Raise(adData); });
    orvelSdkService->OnExit().Subscribe(this, [this](bool confirmed) {
        if (confirmed)
            SDKServiceExtension::TrackUserExit(*this, "home");
    });

    onVideoReward.Subscribe(this, &SDKService::OnVideoWatched);
    onInterstitialShowSucceed.Subscribe(this, [this](const OrvelAdData&) { AnswerInterstitialState(true); });
    onInterstitialClosed.Subscribe(this, [this](const OrvelAdData&) {
        // The callback and the page are both copied first. The callback may then replace its own
        // slot, or request another interstitial that overwrites the page, without disturbing the
        // call in progress.
        if (const auto callback = sdkMessageHandle->ChannelInterstitialCloseCallBack)
            callback(std::string(sdkMessageHandle->CurInterstitialPageType));
    });
}

// The event and the watch count do not depend on the reward callback, so they are recorded even
// when its slot is empty.
void SDKService::OnVideoWatched(const OrvelAdData& adData) {
    TrackEvent("2_all_video_ad_imp", true);
    GameStart::Instance().PlayerPrefService().ComputePlayerWatchVideoTimes(1);
    if (const auto callback = sdkMessageHandle->ChannelVideoRewardGetCallBack)
        callback(adData.page);
}

void SDKService::AnswerInterstitialState(bool shown) {
    if (const auto callback = sdkMessageHandle->ChannelInterstitialStateCallBack)
        callback(shown);
}

void SDKService::ShowInterstitial(const std::string& page) {
    GameStart& game = GameStart::Instance();
    game.SetInterstitialShowing(false);
    // Stored before the availability check, so it names the latest request even if that one is
    // turned down. The close handler reads it from here.
    sdkMessageHandle->CurInterstitialPageType = page;
    if (game.AdsService().CheckVideoExist(page) && OrvelHasInterstitial(page))
        OrvelShowInterstitial(page);
    else
        AnswerInterstitialState(false);
}

void SDKService::CheckVideo(const std::string& page) {
    // The advertising rules are asked first, and the SDK is not queried when they refuse.
    const bool available = GameStart::Instance().AdsService().CheckVideoExist(page) && OrvelHasVideo(page);
    if (const auto callback = sdkMessageHandle->ChannelVideoStateCallBack)
        callback(page, available);
}

void SDKService::OrvelShowVideo(const std::string& page) {
    orvelSdkService->Sdk().ShowVideo(page);
}

bool SDKService::OrvelHasVideo(const std::string& page) {
    return orvelSdkService->Sdk().HasVideo(page);
}

void SDKService::OrvelShowInterstitial(const std::string& page) {
    orvelSdkService->Sdk().ShowInterstitial(page);
}

bool SDKService::OrvelHasInterstitial(const std::string& page) {
    return orvelSdkService->Sdk().HasInterstitial(page);
}

void SDKService::ShowExit() {
    orvelSdkService->Sdk().ShowExit();
}

void SDKService::SetLevel(int level) {
    orvelSdkService->Sdk().SetLevel(level);
}

void SDKService::StartLevel(int level) {
    sdkMessageHandle->AnalyticsLevelStart(level);
}

void SDKService::SuccessLevel(int level) {
    sdkMessageHandle->AnalyticsLevelFinish(level);
}

void SDKService::FailLevel(int level) {
    // Counted before the handle is tested, so the failure is kept even when no notice can be sent.
    GameStart::Instance().PlayerPrefService().ComputeLevelFailTimes(level, 1);
    // A level can also fail because the application is ending, when the handle may be gone already.
    if (sdkMessageHandle)
        sdkMessageHandle->AnalyticsLevelFailed(level);
}

void SDKService::GoToStore() {
    sdkMessageHandle->CallSDK(SDKID::showMarket);
}

void SDKService::BuyGood(const std::string& goodId) {
    sdkMessageHandle->Buy(goodId);
}

// The number is the product's place in the table plus one: the prefix followed by "coins11000.999"
// is at index 2 and gives 3. The remainder must match an entry completely. Inserting or reordering
// entries would renumber the products after them, so the order is part of the contract with
// CoinBuyCallBack.
int SDKService::GetBuyGoodID(std::string_view productId) {
    constexpr std::string_view prefix = "q2_tlen580217336.";
    constexpr std::array<std::string_view, 9> products{
        "coins1000.99",     "coins5250.499",        "coins11000.999",     "coins24000.1999",   "coins52000.3999",
        "coins140000.9999", "salespack_small.0199", "salespack_mid.0999", "salespack_big.4999"};
    if (!productId.starts_with(prefix))
        return 0;
    const auto found = std::ranges::find(products, productId.substr(prefix.size()));
    return found == products.end() ? 0 : static_cast<int>(found - products.begin()) + 1;
}

void SDKService::TrackEvent(const std::string& eventID, bool trackEventIfNoData) {
    trackEventService->TrackEvent(eventID, trackEventIfNoData);
}

// Goes directly to the analytics agent, past the tracker and its table.
void SDKService::Track(const std::string& key, const std::string& mapString) {
    ovDataAgent->trackEvent(key, mapString);
}

} // namespace Tessel::Framework::MatchGame
