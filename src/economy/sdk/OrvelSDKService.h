#pragma once

#include "economy/sdk/OrvelAdData.h"
#include "economy/sdk/OrvelSDK.h"
#include "engine/core/Event.h"

#include <memory>

namespace Tessel::Framework::SDK {
class SdkFactory;
}

namespace Tessel::Framework::SDK::Orvel {

class OrvelSDKService;

using OrvelAdEvent = engine::Event<const OrvelAdData&>;
// True when the player confirmed leaving.
using OrvelOnExit = engine::Event<bool>;

// Whatever receives the host's advertising messages and hands them to the service.
class IOrvelSDKListener {
public:
    virtual ~IOrvelSDKListener() = default;
    virtual void SetSDKService(OrvelSDKService& service) = 0;
    virtual void onAdEvent(const OrvelAdData& adData) = 0;
    virtual void OnGameExit(bool isExit) = 0;
};

// Owns the platform's advertising SDK and turns the host's ad records into typed events.
class OrvelSDKService : public engine::Tracked {
public:
    OrvelSDKService(const SdkFactory& sdkFactory, IOrvelSDKListener& listener);

    // The operations: videos, interstitials, banners, the player level and the exit page.
    OrvelSDK& Sdk() const { return *sdk; }
    void onAdEvent(const OrvelAdData& adData);

    OrvelAdEvent& OnAdLoadSucceeded() { return onAdLoadSucceeded; }
    OrvelAdEvent& OnAdNoFound() { return onAdNoFound; }
    OrvelAdEvent& OnAdClicked() { return onAdClicked; }
    OrvelAdEvent& OnRewarded() { return onRewarded; }
    OrvelAdEvent& OnAdClosed() { return onAdClosed; }
    OrvelAdEvent& OnAdShow() { return onAdShow; }
    OrvelAdEvent& OnAdError() { return onAdError; }
    OrvelAdEvent& OnVideoReward() { return onVideoReward; }
    OrvelOnExit& OnExit() { return onExit; }

private:
    OrvelAdEvent onAdLoadSucceeded, onAdNoFound, onAdClicked, onRewarded, onAdClosed, onAdShow, onAdError,
        onVideoReward;
    OrvelOnExit onExit;
    std::unique_ptr<OrvelSDK> sdk;
};

} // namespace Tessel::Framework::SDK::Orvel
