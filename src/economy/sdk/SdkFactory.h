#pragma once

#include <memory>

namespace Tessel::Framework::MatchGame {
class TrackEventHandler;
}

namespace Tessel::Framework::SDK {

namespace Orvel {
class OrvelSDK;
class OVDataAgent;
} // namespace Orvel

// Makes one platform's attribution sender, advertising SDK and analytics agent.
class SdkFactory {
public:
    virtual ~SdkFactory() = default;
    virtual std::unique_ptr<MatchGame::TrackEventHandler> CreateTrackEventHandler() const = 0;
    virtual std::unique_ptr<Orvel::OrvelSDK> CreateOrvelSdk() const = 0;
    virtual std::unique_ptr<Orvel::OVDataAgent> CreateOvDataAgent() const = 0;
};

namespace Sdk {
// The classes that speak to the host when the SDK is in use and a host is present, else the silent ones.
std::unique_ptr<SdkFactory> CreateSdkFactory(bool useSdk);
} // namespace Sdk

} // namespace Tessel::Framework::SDK
