#include "activities/lottery/LotteryService.h"

#include "activities/common/ActivityTools.h"
#include "activities/lottery/LotteryData.h"
#include "economy/ads/AdData.h"
#include "economy/ads/AdsService.h"
#include "economy/inventory/KnapsackItemData.h"
#include "economy/inventory/KnapsackItemMgr.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "shell/config/ConfigDataService.h"
#include "shell/prefs/PresistentKey.h"
#include "shell/prefs/PresistentService.h"
#include "shell/time/CountdownService.h"
#include "shell/time/TimeUtil.h"

#include <algorithm>
#include <optional>

namespace Tessel::Framework::MatchGame {

using namespace engine;

using namespace ActivityTools;

namespace {

constexpr const char* FreeNextDateTicksSaveKey = "[LotteryService][FreeNextDateTicks]";

PresistentInt& WatchTimes() {
    return Game().PresistentService().GetPresistentInt(PresistentKey::WatchLotteryFreeSpinVideoTimesPerDay);
}

PresistentObject<DateTime>& WatchTimesDate() {
    return Game().PresistentService().GetPresistentObject<DateTime>(PresistentKey::LastDateWatchLotteryFreeSpinVideo);
}

} // namespace

LotteryService::LotteryService() : LotteryService(Game().ConfigDataService().Require<LotteryData>()) {}

LotteryService::LotteryService(const LotteryData& lotteryData) {
    if (const AdRow* rules = Game().ADsData().GetItem(VideoPage)) {
        OpenLevel = rules->LevelLimit;
        watchVideoTimesPerDay = rules->LocalTimesPerEachDay;
        cdSeconds = rules->CdSeconds;
    }
    BuildPrizes(lotteryData);
    if (const std::optional<DateTime> restored = RestoredFreeNextDate())
        Prefs().SetLong(FreeNextDateTicksSaveKey, restored->Ticks());
    StartCountdown();
}

// A due time that can't be read is not long past: the next free spin comes a cool-down from now. Nor is one further off
// than a spin now would set, whether the clock was put back before a launch or while the game runs: the day's last is
// due at midnight, any other a cool-down later. The time to write back instead, so that the countdown and the home
// screen's entry wait for the same time, and that time comes; none when the stored one stands.
std::optional<DateTime> LotteryService::RestoredFreeNextDate() {
    if (Prefs().UserPrefs().IsDamaged<std::int64_t>(FreeNextDateTicksSaveKey))
        return Clock::Now().AddSeconds(cdSeconds);
    const double longestWait = IsOverWatchFreeSpinVideoTime() ? TimeUtil::GetRemmainTimeOfDay() : cdSeconds;
    const DateTime due(FreeNextDateTicks());
    if (const DateTime near = TimeUtil::NoFurtherThan(due, longestWait); near != due)
        return near;
    return std::nullopt;
}

void LotteryService::BuildPrizes(const LotteryData& lotteryData) {
    for (int id = 1; id <= lotteryData.ItemCount(); ++id)
        if (const LotteryRow* row = lotteryData.GetItem(id))
            LotteryItemInfos.push_back({.position = row->position, .weights = row->weights, .reward = row->reward});
    std::ranges::stable_sort(LotteryItemInfos, std::greater(), &LotteryItemInfo::position);
    for (LotteryItemInfo& prize : LotteryItemInfos) {
        prize.min = totalWeights;
        totalWeights += prize.weights;
        prize.max = totalWeights - 1;
    }
}

void LotteryService::OwePrize(int packId) {
    Prefs().SetInt(OwedPrizeSaveKey, packId);
}

const KnapsackItemRow* LotteryService::GrantOwedPrize() {
    const int packId = Prefs().GetInt(OwedPrizeSaveKey);
    if (packId == 0)
        return nullptr;
    OwePrize(0);
    const KnapsackItemRow* pack = Game().KnapsackItemData().GetItem(packId);
    if (pack)
        Game().KnapsackService().ReceiverKnapsackItem(*pack, Context());
    else
        Log::Error("找不到knapitempackID:{}", packId);
    return pack;
}

void LotteryService::GrantPrizeOwedByLastRun() {
    if (const KnapsackItemRow* pack = GrantOwedPrize())
        unshownPrize = pack;
}

ResChangedData LotteryService::Context() {
    return ChangeContext(Constant::ActivityId::Lottery, ActivityTrackInfo(Constant::ActivityId::Lottery));
}

bool LotteryService::IsOpening() const {
    return Prefs().GetPlayerLevel() >= OpenLevel;
}

std::int64_t LotteryService::FreeNextDateTicks() const {
    return Prefs().GetLong(FreeNextDateTicksSaveKey);
}

void LotteryService::SetFreeNextDateTicks(std::int64_t ticks) {
    const bool hadFree = HasFree();
    Prefs().SetLong(FreeNextDateTicksSaveKey, ticks);
    // Before the event, so that its listeners read the new time left.
    StartCountdown();
    if (HasFree() != hadFree)
        freeStateChanged.Raise(*this);
}

bool LotteryService::HasFree() const {
    return Clock::Now().Ticks() >= FreeNextDateTicks();
}

// A countdown to a time that is no longer stored would keep ticking, and end again later.
void LotteryService::StartCountdown() {
    if (freeCountdown)
        freeCountdown->Dispose();
    if (HasFree())
        return;
    freeCountdown = Game().CountdownService().CreateInstance(DateTime(FreeNextDateTicks()));
    freeCountdown->CountdownAction.Subscribe(this, [this](CountdownInfo&) { OnCountdownSecond(); });
    freeCountdown->CountdownCompleteAction.Subscribe(this, [this](CountdownInfo&) { freeStateChanged.Raise(*this); });
    freeCountdown->Run();
}

// The countdown reads the due time every second, so a clock put right while the game runs is caught here, as at launch.
// The home screen's entry times its own wait from the due time that it was last told of, so a due time brought near is
// told as the free state is, though the spin is still not due.
void LotteryService::OnCountdownSecond() {
    if (const std::optional<DateTime> restored = RestoredFreeNextDate()) {
        SetFreeNextDateTicks(restored->Ticks());
        if (!HasFree())
            freeStateChanged.Raise(*this);
    }
    countdownChanged.Raise(*this);
}

int LotteryService::WatchFreeSpinVideoTimesToday() {
    // A date that can't be read is no new day: the count is kept, as today's.
    if (Prefs().UserPrefs().IsDamaged<DateTime>(PresistentKey::LastDateWatchLotteryFreeSpinVideo))
        SetWatchFreeSpinVideoTimesToday(WatchTimes().Get());
    else if (!TimeUtil::CheckTheSameDay(WatchTimesDate().Get(), Clock::Now()))
        SetWatchFreeSpinVideoTimesToday(0);
    return WatchTimes().Get();
}

void LotteryService::SetWatchFreeSpinVideoTimesToday(int times) {
    WatchTimesDate().Set(Clock::Now());
    WatchTimes().Set(times);
}

bool LotteryService::HasVideo() {
    return Game().AdsService().HasVideo(VideoPage) && !IsOverWatchFreeSpinVideoTime();
}

void LotteryService::ShowVideo() {
    Game().AdsService().ShowVideo(VideoPage);
}

const LotteryItemInfo* LotteryService::GetLotteryItemInfoByPosition(int position) const {
    return position >= 1 && position <= LotteryItemCount() ? &LotteryItemInfos[position - 1] : nullptr;
}

const LotteryItemInfo* LotteryService::GetRandomLotteryItemInfo(LotteryType lotteryType) {
    curLotterType = lotteryType;
    const int drawn = Random::Range(0, totalWeights);
    for (const LotteryItemInfo& prize : LotteryItemInfos)
        if (prize.min <= drawn && drawn <= prize.max)
            return &prize;
    return nullptr;
}

void LotteryService::LotterySuccessfully() {
    if (curLotterType != LotteryType::Ad || !HasFree())
        return;
    SetWatchFreeSpinVideoTimesToday(WatchFreeSpinVideoTimesToday() + 1);
    const DateTime due = IsOverWatchFreeSpinVideoTime() ? NextMidnight() : Clock::Now().AddSeconds(cdSeconds);
    SetFreeNextDateTicks(due.Ticks());
}

} // namespace Tessel::Framework::MatchGame
