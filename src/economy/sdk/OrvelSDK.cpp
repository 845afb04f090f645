/*
 * Connects the ad SDK classes to the host's invoker and to the game's SDK switch.
 */
#include "economy/sdk/OrvelSDK.h"

#include "economy/sdk/HostBridge.h"
#include "engine/core/Error.h"
#include "shell/GameStart.h"

using namespace engine;

namespace Tessel::Framework::SDK::Orvel {

AndroidOrvelSDK::AndroidOrvelSDK() : invoker(HostBridge::ExpectAdInvoker()) {}

void AndroidOrvelSDK::ShowNative(const Rect& screenRect, const std::string& page) {
    // The conversion cuts off fractions, and the size is sent before the corner: 100 by 50 at (10,
    // 20) goes out as 100, 50, 10, 20.
    const glm::ivec2 size(screenRect.Size()), corner(screenRect.min);
    Tell("ShowNative", {size.x, size.y, corner.x, corner.y, page});
}

bool OrvelSDKProxy::HasVideo(const std::string& page) {
    return MatchGame::GameStart::Instance().UseSDK() && wrapped.HasVideo(page);
}

void OrvelSDKProxy::Refuse() {
    throw Error("OrvelSDKProxy implements HasVideo only");
}

} // namespace Tessel::Framework::SDK::Orvel
