/*
 * Carries purchases, level notices and general messages between the game and the host. Init
 * connects the outgoing side, and until it has run with the SDK on, the activity stays empty.
 * Incoming text arrives through OnSDKMessage, which parses it and switches on its ID to the back
 * key, the leaderboard code or the purchase callbacks.
 */
#include "economy/sdk/SDKMessageHandle.h"

#include "economy/leaderboard/OrvelSDKUtil.h"
#include "economy/sdk/HostBridge.h"
#include "economy/sdk/SDKService.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Message.h"
#include "shell/GameStart.h"

using namespace engine;

namespace Tessel::Framework::MatchGame {

namespace {

template <class Record>
Record Parse(std::string_view text) {
    try {
        return Record::FromJson(text);
    } catch (const std::exception&) {
        // The parser's own words may quote the text, and with it a purchase token.
        throw Error("OnSDKMessage was sent a malformed record");
    }
}

} // namespace

void SDKMessageHandle::Init() {
    if (!GameStart::Instance().UseSDK())
        return;
    activity = SDK::HostBridge::Activity();
    levelNotices = SDK::HostReporter(activity);
    callMethod = SDK::HostReporter(SDK::HostBridge::ExpectClass(SDK::HostBridge::CallMethodClass));
}

// Debug mode is tested first, so a simulated purchase needs no host. With neither debug mode nor
// an activity, the call does nothing.
void SDKMessageHandle::Buy(const std::string& itemSku) {
    if (GameStart::Instance().DebugMode())
        SimulateBuyGood(itemSku);
    else if (activity)
        activity->Call("Pay", {itemSku}); // left to throw to the tap that asked, which logs it; nothing is charged
}

void SDKMessageHandle::SimulateBuyGood(const std::string& sku) {
    PurchaseDetails details;
    details.SkuId = sku;
    details.Price = Split(sku, '.').back();
    details.Currency = "USD";
    details.State = "success";
    // Takes the same path as a host message, through JSON and back, so both parsing steps and both
    // callbacks run before Buy returns.
    OnSDKMessage(SDKData{.ID = SDKID::purchaseVerifySuccess, .stringValue = details.ToJson()}.ToJson());
}

void SDKMessageHandle::CallSDK(const SDKMsgInfo& info) {
    info.SendThrough(callMethod);
}

void SDKMessageHandle::Answer(Message& message) {
    message.On("OnSDKMessage", this, &SDKMessageHandle::OnSDKMessage);
}

void SDKMessageHandle::OnSDKMessage(const std::string& jsonString) {
    const SDKData data = Parse<SDKData>(jsonString);
    switch (data.ID) {
    case SDKID::backBtnPressed: return GameStart::Instance().OnBackPressedHandle();
    case SDKID::loadGoogleleaderboard:
    // Passes on the whole text, not the parsed record.
    case SDKID::loadPlayerLeaderboard: return ::OrvelSDK::OrvelSDKUtil::OnSDKMessage(jsonString);
    case SDKID::purchaseVerifySuccess: return OnPurchaseResult(data.stringValue);
    default: Log::Info("Ignored the host's message {}", data.ID);
    }
}

// The record is parsed before either callback runs, so a malformed one throws without a
// half-delivered purchase. Blank text or "null" counts as an answer without a record: the coin
// callback gets 0 and the item callback a null pointer.
void SDKMessageHandle::OnPurchaseResult(std::string_view record) {
    std::optional<PurchaseDetails> details;
    if (!Trim(record).empty() && Trim(record) != "null")
        details = Parse<PurchaseDetails>(record);
    if (CoinBuyCallBack)
        CoinBuyCallBack(details ? SDKService::GetBuyGoodID(details->SkuId) : 0);
    // The pointer refers to a local, so a callback that needs the details later must copy them.
    if (ItemBuyCallBack)
        ItemBuyCallBack(details ? &*details : nullptr);
}

} // namespace Tessel::Framework::MatchGame
