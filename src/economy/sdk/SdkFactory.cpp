/*
 * Chooses between two families of SDK classes, so that callers work with the interfaces and never
 * test the platform themselves. Both families come from one template, which fixes the three
 * classes at compile time.
 */
#include "economy/sdk/SdkFactory.h"

#include "economy/sdk/OrvelSDK.h"
#include "economy/tracking/OVDataAgent.h"
#include "economy/tracking/TrackEventHandler.h"

namespace Tessel::Framework::SDK {

namespace {

// Each class put in must be default-constructible and convert to the matching interface. The
// default family uses OrvelSDK itself, the base type, for advertising.
template <class Sender, class Ads, class Agent>
class FactoryOf : public SdkFactory {
    std::unique_ptr<MatchGame::TrackEventHandler> CreateTrackEventHandler() const override {
        return std::make_unique<Sender>();
    }
    std::unique_ptr<Orvel::OrvelSDK> CreateOrvelSdk() const override { return std::make_unique<Ads>(); }
    std::unique_ptr<Orvel::OVDataAgent> CreateOvDataAgent() const override { return std::make_unique<Agent>(); }
};

using AndroidSdkFactory =
    FactoryOf<MatchGame::AndroidTrackEventHanlder, Orvel::AndroidOrvelSDK, Orvel::AndroidOVDataAgent>;
using DefaultSdkFactory = FactoryOf<MatchGame::DefaultTrackEventHandler, Orvel::OrvelSDK, Orvel::DefaultOVDataAgent>;

} // namespace

std::unique_ptr<SdkFactory> Sdk::CreateSdkFactory(bool useSdk) {
    // Both conditions must hold: with the SDK on but no host present, the default family is made.
    if (useSdk && engine::Host::Current())
        return std::make_unique<AndroidSdkFactory>();
    return std::make_unique<DefaultSdkFactory>();
}

} // namespace Tessel::Framework::SDK
