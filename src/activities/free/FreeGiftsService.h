#pragma once

#include "economy/sdk/OrvelAdData.h"
#include "engine/core/Handle.h"

#include <functional>

namespace Tessel::Framework::MatchGame {

// The coins that a video earns after a won level. It grants them whenever such a video ends, whether or not the pop-up
// that offered it is still there.
class FreeGiftsService : public engine::Tracked {
public:
    static constexpr const char* AdPage = "SettlementAD";
    static constexpr int RewardCoinsCount = 100;

    FreeGiftsService();

    bool ShouldOpenWindow() const { return HasVideo(); }
    bool HasVideo() const;
    // `onComplete` runs when the player closes the reward window; `onFailure` at once when there is no video.
    void ShowVideo(std::function<void(const OrvelAdData&)> onComplete, const std::function<void()>& onFailure = {});

private:
    void OnVideoReward(const OrvelAdData& adData);

    std::function<void(const OrvelAdData&)> onComplete;
};

} // namespace Tessel::Framework::MatchGame
