#pragma once

#include "economy/sdk/HostReporter.h"
#include "economy/sdk/PurchaseDetails.h"
#include "economy/sdk/SDKData.h"
#include "engine/host/Host.h"
#include "engine/scene/Component.h"

#include <functional>

namespace Tessel::Framework::MatchGame {

// The general channel to the host: level notices, the store page and purchases go out; the back key, purchase results
// and leaderboards come in. With the SDK switched off, or without a host, nothing goes out.
class SDKMessageHandle : public engine::Component {
public:
    void Init();

    void AnalyticsLevelStart(int level) { levelNotices.Report("AnalyticsLevelStart", {level}); }
    void AnalyticsLevelFinish(int level) { levelNotices.Report("AnalyticsLevelFinish", {level}); }
    void AnalyticsLevelFailed(int level) { levelNotices.Report("AnalyticsLevelFailed", {level}); }
    void Buy(const std::string& itemSku);
    // What debug mode has in place of a store: a success, delivered inside the call.
    void SimulateBuyGood(const std::string& sku);
    void CallSDK(int id) { CallSDK(SDKMsgInfo{id}); }
    void CallSDK(const SDKMsgInfo& info);

    // Throws on a malformed message, before anything has changed.
    void OnSDKMessage(const std::string& jsonString);
    void Answer(engine::Message& message) override;

    // Single slots, each replaced by whoever assigns it. Wrap a callback in WhileAlive if its owner may die first.
    std::function<void(const std::string& page, bool isHave)> ChannelVideoStateCallBack;
    std::function<void(const std::string& page)> ChannelVideoRewardGetCallBack;
    std::function<void(bool isShow)> ChannelInterstitialStateCallBack;
    std::function<void(const std::string& page)> ChannelInterstitialCloseCallBack;
    std::function<void(int goodId)> CoinBuyCallBack;
    // Null when the store answered without a record.
    std::function<void(const PurchaseDetails*)> ItemBuyCallBack;

    // The page of the last interstitial request.
    std::string CurInterstitialPageType;

private:
    void OnPurchaseResult(std::string_view record);

    engine::HostRef activity;
    SDK::HostReporter levelNotices; // to the activity
    SDK::HostReporter callMethod;
};

} // namespace Tessel::Framework::MatchGame
