#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Tessel::Framework::MatchGame {

class CountdownInfo;
class LotteryData;
struct KnapsackItemRow;
struct ResChangedData;

// A prize, with the draw numbers that win it (both ends included).
struct LotteryItemInfo {
    int position = 0;
    int weights = 0;
    int reward = 0;
    int min = 0;
    int max = 0;
};

// What a spin is paid with.
enum class LotteryType { Ad, CostCoins };

// The prize wheel's rules: the weighted draw, and when the next free spin is due.
class LotteryService : public engine::Tracked {
public:
    using LotteryStateChanged = engine::Event<LotteryService&>;

    static constexpr int LotteryCostCoins = 300;
    static constexpr const char* VideoPage = "LotteryFreeSpin";
    static constexpr const char* OwedPrizeSaveKey = "[LotteryService][OwedPrize]";

    LotteryService();
    explicit LotteryService(const LotteryData& lotteryData);

    bool IsOpening() const;
    bool ShouldShowEntry() const { return IsOpening(); }

    std::int64_t FreeNextDateTicks() const;
    void SetFreeNextDateTicks(std::int64_t ticks);
    bool HasFree() const;
    int WatchFreeSpinVideoTimesToday();
    void SetWatchFreeSpinVideoTimesToday(int times);
    bool IsOverWatchFreeSpinVideoTime() { return WatchFreeSpinVideoTimesToday() >= watchVideoTimesPerDay; }
    bool HasVideo();
    bool HasFreeAndVideo() { return HasFree() && HasVideo(); }
    void ShowVideo();
    // Null until a free spin has had to be waited for.
    const CountdownInfo* FreeCountdown() const { return freeCountdown.get(); }

    int LotteryItemCount() const { return static_cast<int>(LotteryItemInfos.size()); }
    bool CanDraw() const { return totalWeights > 0; }
    // Counts from 1 through the prizes in descending order of their own positions. Null when out of range.
    const LotteryItemInfo* GetLotteryItemInfoByPosition(int position) const;
    // Null when there is nothing to draw.
    const LotteryItemInfo* GetRandomLotteryItemInfo(LotteryType lotteryType);
    // Books the spin that was drawn last.
    void LotterySuccessfully();
    // A prize is saved as owed in the frame that pays for it, so that one whose spin is cut short by the end of the run
    // is granted at the next launch.
    void OwePrize(int packId);
    // Null when nothing is owed.
    const KnapsackItemRow* GrantOwedPrize();
    // At launch: grants what a spin cut short by the end of the last run owes, and keeps it to be shown on the home
    // screen, as the spin would have shown it.
    void GrantPrizeOwedByLastRun();
    bool HasUnshownPrize() const { return unshownPrize != nullptr; }
    // Null when no prize granted at launch waits to be shown; each is taken once.
    const KnapsackItemRow* TakeUnshownPrize() { return std::exchange(unshownPrize, nullptr); }
    static ResChangedData Context();

    // The free spin became due or stopped being due, or its due time was brought near; a second of the wait for it has
    // passed.
    LotteryStateChanged& FreeStateChanged() { return freeStateChanged; }
    LotteryStateChanged& CountdownChanged() { return countdownChanged; }

private:
    void BuildPrizes(const LotteryData& lotteryData);
    std::optional<engine::DateTime> RestoredFreeNextDate();
    void StartCountdown();
    void OnCountdownSecond();

    LotteryStateChanged freeStateChanged;
    LotteryStateChanged countdownChanged;
    std::shared_ptr<CountdownInfo> freeCountdown;
    std::vector<LotteryItemInfo> LotteryItemInfos;
    int totalWeights = 0;
    // The ad table's row for the page replaces these three.
    int OpenLevel = 20;
    int watchVideoTimesPerDay = 2;
    int cdSeconds = 0;
    LotteryType curLotterType = LotteryType::Ad;
    // Only for this run: the prize is paid already, so a run that ends before it is shown neither loses it nor pays it
    // again.
    const KnapsackItemRow* unshownPrize = nullptr;
};

} // namespace Tessel::Framework::MatchGame
