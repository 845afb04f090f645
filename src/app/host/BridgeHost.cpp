/*
 * Carries calls and answers between the game and a host. The game finds a class, goes through its
 * fields to further objects, and a call on any of them ends in the host's OnCall with its target's
 * name. Answers go back as posts to named objects, mostly as JSON. An unknown class gives null,
 * while an unknown field throws.
 */
#include "app/host/BridgeHost.h"

#include "economy/sdk/HostBridge.h"
#include "economy/sdk/OrvelAdData.h"
#include "economy/shop/InAppPurchaseService.h"
#include "economy/tracking/OVDataAgent.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"

using namespace engine;

namespace Tessel::Framework::MatchGame {

using namespace SDK::HostBridge;

namespace {

// One overload for each kind of value that std::visit may find in an argument. A single text goes
// through Masked before it is quoted.
struct ValueText {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(bool value) const { return value ? "true" : "false"; }
    std::string operator()(int value) const { return std::to_string(value); }
    std::string operator()(const std::string& value) const {
        return Format("\"{}\"", SDK::Orvel::OVDataAgent::Masked(value));
    }
    std::string operator()(const std::vector<std::string>& values) const { return Format("[{}]", Join(values, ", ")); }
    std::string operator()(const HostRef&) const { return "object"; }
};

} // namespace

// Stands for a class or an object, told apart by name alone. It keeps a reference to the host,
// which must outlive it, and its own copy of the name, which the Call's target views.
class BridgeHost::Endpoint : public HostObject {
public:
    Endpoint(BridgeHost& host, std::string_view name) : host(host), name(name) {}

    HostValue Field(std::string_view field) override {
        // Only one path exists: from the player class to the activity, and from there to the ad
        // invoker.
        const bool known =
            (name == PlayerClass && field == ActivityField) || (name == ActivityField && field == AdInvokerField);
        if (known && host.Offers(field))
            return std::make_shared<Endpoint>(host, field);
        throw Error("{} has no field {}", name, field);
    }

    HostValue Call(std::string_view method, const std::vector<HostValue>& arguments) override {
        // The call holds views and a reference, so OnCall must copy whatever it keeps beyond its
        // return.
        return host.OnCall({name, method, arguments});
    }

private:
    BridgeHost& host;
    std::string name;
};

std::string BridgeHost::Call::ToString() const {
    std::vector<std::string> texts;
    for (const HostValue& argument : arguments)
        texts.push_back(std::visit(ValueText(), argument));
    return Format("{}({})", method, Join(texts, ", "));
}

HostRef BridgeHost::FindClass(std::string_view name) {
    for (const std::string_view known :
         {PlayerClass, CallMethodClass, DataAgentClass, StatisticClass, AttributionClass})
        if (name == known && Offers(name))
            return std::make_shared<Endpoint>(*this, name);
    return nullptr;
}

void BridgeHost::PostAdEvent(std::string_view type, const std::string& page, int eventType) {
    OrvelAdData event;
    event.adId = Format("{}-{}", platform, type);
    event.name = platform;
    event.type = type;
    event.page = page;
    event.eventType = eventType;
    Post(AdListenerObject, "onAdEvent", event.ToJson());
}

void BridgeHost::PostMessage(const SDKData& message) {
    Post(MessageHandleObject, "OnSDKMessage", message.ToJson());
}

void BridgeHost::PostPurchase(const std::string& sku, const std::string& price, bool succeeded) {
    PurchaseDetails details;
    details.SkuId = sku;
    details.Price = price;
    details.Currency = "USD";
    details.State = succeeded ? InAppPurchaseService::PurchaseSccuess : InAppPurchaseService::PurchaseFailed;
    if (succeeded) {
        // The order id raises the count and the token reuses it, so the first success gets 1 in
        // both; a failure leaves the count alone.
        details.OrderId = Format("{}-order-{}", platform, ++orders);
        details.Token = Format("{}-token-{}", platform, orders);
    }
    // A cancelled purchase goes under the same identifier; the game tells the two apart by their state.
    PostMessage({.ID = SDKID::purchaseVerifySuccess, .stringValue = details.ToJson()});
}

void BridgeHost::PostExit(bool confirmed) {
    Post(AdListenerObject, "OnExit", confirmed ? "true" : "false");
}

} // namespace Tessel::Framework::MatchGame
