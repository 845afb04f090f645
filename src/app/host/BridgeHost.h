#pragma once

#include "economy/sdk/PurchaseDetails.h"
#include "economy/sdk/SDKData.h"
#include "engine/host/Host.h"

namespace Tessel::Framework::MatchGame {

// The host's end of the bridge. It offers the classes and objects that the game looks for, gathers all their calls in
// one function, and words the replies as the game expects them. A host derives from it and decides what happens.
class BridgeHost : public engine::Host {
public:
    struct Call {
        // A class's name, or the name of the field that holds the object.
        std::string_view target;
        std::string_view method;
        const std::vector<engine::HostValue>& arguments;

        const std::string& Text(std::size_t index) const { return std::get<std::string>(arguments.at(index)); }
        // `Pay("coins")`, without the purchase token.
        std::string ToString() const;
    };

    engine::HostRef FindClass(std::string_view name) override;

    void PostAdEvent(std::string_view type, const std::string& page, int eventType);
    void PostMessage(const SDKData& message);
    // The store's answer; a success carries a new token and order id.
    void PostPurchase(const std::string& sku, const std::string& price, bool succeeded);
    void PostExit(bool confirmed);

protected:
    // `platform` names this host in its ad records and order ids.
    explicit BridgeHost(std::string platform) : platform(std::move(platform)) {}
    virtual engine::HostValue OnCall(const Call& call) = 0;
    // Whether it has the class, or the object in the field, of that name; it knows them all.
    virtual bool Offers(std::string_view /*name*/) const { return true; }

private:
    class Endpoint;

    std::string platform;
    int orders = 0;
};

} // namespace Tessel::Framework::MatchGame
