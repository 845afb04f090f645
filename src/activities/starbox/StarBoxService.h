#pragma once

#include "economy/sdk/OrvelAdData.h"
#include "engine/core/Event.h"
#include "screens/home/IServiceHintProvider.h"

namespace Tessel::Framework::MatchGame {

class StarBoxData;
struct RewardItemRow;
struct StarBoxRow;

// Every star by which the player improves a level's best rating also drops into a box, and a full box holds a gift.
// The home screen's count lags behind the stored one until the new stars have flown to the entry.
class StarBoxService : public engine::Tracked, public IServiceHintProvider {
public:
    static constexpr const char* AdPage = "StarBox";
    static constexpr const char* StarBoxStarNumKey = "[StarBox][StarBoxStarNumKey]";

    // Throws unless the table has a row 1 with a gift.
    StarBoxService();
    explicit StarBoxService(const StarBoxData& starBoxData);

    int StarNum() const;
    // The count that the home screen has shown already.
    int OldStarNum() const { return oldStarNum; }
    int StarNumPerReward() const;
    int OpenLevel() const;
    float Process() const;
    bool CanReceiveReward() const { return StarNum() >= StarNumPerReward(); }
    bool IsOpening() const;
    // Null when the gift table lacks the row.
    const RewardItemRow* RewardItemDataItem() const { return rewardItemDataItem; }

    void OnGameWinned(int level, int oldStars, int newStars);
    // Opens one box, whose gift is doubled after a video. False, with nothing changed, when that isn't possible.
    bool GiveOutAReward(bool isWatchAd);
    bool HasVideo() const;
    void ShowVideo();

    bool NeedToHint() override { return oldStarNum < StarNum(); }
    int HintCount() override { return StarNum() - oldStarNum; }
    void OnHintBegin() override {}
    void OnHintEnd() override { oldStarNum = StarNum(); }

    engine::Event<int>& OnStarBoxNumChanged() { return onStarBoxNumChanged; }
    // The completed videos of the star box's own page.
    engine::Event<const OrvelAdData&>& OnVideoReward() { return onVideoReward; }

private:
    void SetStarNum(int value);

    const StarBoxRow* defaultStarBoxDataItem;
    const RewardItemRow* rewardItemDataItem = nullptr;
    int oldStarNum;
    engine::Event<int> onStarBoxNumChanged;
    engine::Event<const OrvelAdData&> onVideoReward;
};

} // namespace Tessel::Framework::MatchGame
