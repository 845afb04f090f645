#pragma once

#include "economy/inventory/KnapItemType.h"
#include "economy/sdk/OrvelAdData.h"
#include "engine/core/Event.h"

#include <memory>
#include <string>

namespace Tessel::Framework::SDK {
class SdkFactory;
namespace Orvel {
class OrvelSDKService;
class OVDataAgent;
} // namespace Orvel
} // namespace Tessel::Framework::SDK

namespace Tessel::Framework::MatchGame {

class SDKMessageHandle;
class TrackEventService;

// The one facade through which the game reaches the publisher's SDK: advertising and its events, the exit page,
// purchases, level notices and counter events. The structured analytics events are in SDKServiceExtension.
class SDKService : public engine::Tracked {
public:
    using OrvelAdEvent = engine::Event<const OrvelAdData&>;

    SDKService();
    ~SDKService() override;

    SDKMessageHandle& GetSDKMessageHandle() const { return *sdkMessageHandle; }
    SDK::Orvel::OrvelSDKService& OrvelSdkService() const { return *orvelSdkService; }

    // Always answered through the message handle: at once with false, or later as shown and then closed.
    void ShowInterstitial(const std::string& page);
    void ShowHomeInterstitial() { OrvelShowInterstitial("home"); }
    // Answered at once through the message handle's video-state callback.
    void CheckVideo(const std::string& page);
    // These four ignore the advertising rules; AdsService adds them.
    void OrvelShowVideo(const std::string& page);
    bool OrvelHasVideo(const std::string& page);
    void OrvelShowInterstitial(const std::string& page);
    bool OrvelHasInterstitial(const std::string& page);
    void ShowExit();
    void ShowExitPage() { ShowExit(); }
    void SetLevel(int level);

    OrvelAdEvent& OnVideoReward() { return onVideoReward; }
    OrvelAdEvent& OnAdLoadSucceeded() { return onAdLoadSucceeded; }
    OrvelAdEvent& OnInterstitialShowSucceed() { return onInterstitialShowSucceed; }
    OrvelAdEvent& OnInterstitialClosed() { return onInterstitialClosed; }

    void StartLevel(int level);
    void SuccessLevel(int level);
    // Also counts the failure in the player's store.
    void FailLevel(int level);
    void GoToStore();
    void BuyGood(const std::string& goodId);
    // 1 to 9 for the products that the publisher numbers, else 0.
    static int GetBuyGoodID(std::string_view productId);

    // A counter event. One without a row in the tracking table is sent only when forced.
    void TrackEvent(const std::string& eventID, bool trackEventIfNoData);
    void Track(const std::string& key, const std::string& mapString);

    // The fixed counter events and the once-a-day marks (SDKServiceCounters.cpp)
    void TrackPlayerPay(int times);
    void TrackReviveByCoin(int times);
    void TrackPlayerEnterLevelOnce(int levelId);
    void TrackPalyerEnterLevelRepeat(int levelId);
    void TrackPlayerEnterLevel(int levelId);
    void TrackPlayerFinishLevelOnce(int levelId);
    void TrackPlayerFinishLevelRepeat(int levelId);
    void TrackPlayerFinishLevel(int levelId);
    void TrackPlayerEnterLevelWhenFirstLogin(int levelId);
    void TrackPlayerFinishLevelWhenFirstLogin(int levelId);
    void TrackBuiltInToolBuy(KnapItemType toolType);
    void TrackCoinPackageBuy(int id);
    void TrackPlayerActive();
    void TrackPayPlayerActive();
    void TrackVideoPlayerActive();

private:
    void InitializeOrvelSdkService();
    void OnVideoWatched(const OrvelAdData& adData);
    void AnswerInterstitialState(bool shown);
    // For the first five only; `pattern` holds "{0}".
    void TrackFirstFive(std::string_view pattern, int number);

    std::unique_ptr<SDK::SdkFactory> sdkFactory;
    std::unique_ptr<SDK::Orvel::OVDataAgent> ovDataAgent;
    engine::Handle<SDKMessageHandle> sdkMessageHandle;
    std::unique_ptr<TrackEventService> trackEventService;
    std::unique_ptr<SDK::Orvel::OrvelSDKService> orvelSdkService;
    OrvelAdEvent onVideoReward, onAdLoadSucceeded, onInterstitialShowSucceed, onInterstitialClosed;
};

} // namespace Tessel::Framework::MatchGame
