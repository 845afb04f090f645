#pragma once

#include "economy/sdk/OrvelAdData.h"
#include "engine/core/DateTime.h"
#include "engine/core/Handle.h"

#include <functional>
#include <memory>
#include <string>

namespace Tessel::Framework::MatchGame {

class WatchVideoTracker;
struct AdRow;

// The advertising rules. It decides whether a page may show an advertisement now (by player level, cool-down and the
// day's counts of the page and its group) and counts every completed video. Showing is the SDK service's business.
class AdsService : public engine::Tracked {
public:
    using RewardListener = std::function<void(const OrvelAdData&)>;

    AdsService();
    ~AdsService() override;

    // The rules allow the page and a video is loaded for it.
    bool HasVideo(const std::string& page) const;
    void ShowVideo(const std::string& page, bool forceShow = false) const;
    // The rules alone.
    bool CheckVideoExist(const std::string& page) const;
    bool VideoUnlock(const AdRow* row) const;

    // `listener` hears the completed videos of one page, until its owner dies or is removed. An owner that adds itself
    // again replaces its listener, so a window that is shown twice is still rewarded once.
    void AddVideoRewardListener(const engine::Tracked* owner, std::string page, RewardListener listener) const;
    void RemoveVideoRewardListener(const engine::Tracked* owner) const;

    bool GiveRewardImmediately(const std::string& page) const;
    static bool NeedControlVideo(const AdRow* row);
    static bool AdsControlEnable(const AdRow* row);
    bool HasWatchedTheVideo() const;
    engine::DateTime GetVideoWatchLastDateByID(const std::string& page) const;

    // Today's completed videos.
    int GetWatchTimes(const std::string& page) const;
    int GetGroupWatchTimes(int group) const;
    void CleanWatchTime(const std::string& page);
    void CleanGlobalWatchTime(int group);
    // Counts one video of the row's page.
    void VideoLog(const AdRow& row, engine::DateTime time);

private:
    bool IsCDTurnIntoFullUp(const AdRow& row) const;
    void InitializeWatchVideoTracker();
    void ResetCountsOnNewDay();
    void ResetCounts();
    void OnVideoCompleted(const OrvelAdData& adData);
    void CountPage(const std::string& page, engine::DateTime time);

    std::unique_ptr<WatchVideoTracker> videoTracker;
};

} // namespace Tessel::Framework::MatchGame
