/*
 * Creates the ad SDK from the factory, registers with the listener, and then raises one event or
 * two for each ad record it knows. Subscribers run inside onAdEvent, on the listener's call.
 */
#include "economy/sdk/OrvelSDKService.h"

#include "economy/sdk/SdkFactory.h"
#include "engine/core/Log.h"

using namespace engine;

namespace Tessel::Framework::SDK::Orvel {

OrvelSDKService::OrvelSDKService(const SdkFactory& sdkFactory, IOrvelSDKListener& listener)
    : sdk(sdkFactory.CreateOrvelSdk()) {
    // The SDK and the events already exist at this point, so a message that arrives right after
    // registration finds a complete service.
    listener.SetSDKService(*this);
}

void OrvelSDKService::onAdEvent(const OrvelAdData& adData) {
    switch (adData.eventType) {
    case OrvelAdData::EVENT_ON_AD_LOAD_SUCCEEDED: return onAdLoadSucceeded.Raise(adData);
    case OrvelAdData::EVENT_ON_AD_NO_FOUND: return onAdNoFound.Raise(adData);
    case OrvelAdData::EVENT_ON_AD_ERROR: return onAdError.Raise(adData);
    case OrvelAdData::EVENT_ON_AD_CLICKED: return onAdClicked.Raise(adData);
    case OrvelAdData::EVENT_ON_AD_CLOSED: return onAdClosed.Raise(adData);
    case OrvelAdData::EVENT_ON_AD_SHOW: return onAdShow.Raise(adData);
    case OrvelAdData::EVENT_ON_REWARDED:
        // A rewarded video raises both events, the general one first; a handler subscribed to both
        // would see the same reward twice.
        onRewarded.Raise(adData);
        if (adData.type == OrvelAdData::TYPE_VIDEO)
            onVideoReward.Raise(adData);
        return;
    default: Log::Info("Ignored the host's ad event {}", adData.eventType);
    }
}

} // namespace Tessel::Framework::SDK::Orvel
