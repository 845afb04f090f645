#include "economy/ads/AdsService.h"

#include "activities/video/WatchVideoTracker.h"
#include "economy/ads/AdData.h"
#include "economy/sdk/SDKService.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "shell/GameStart.h"
#include "shell/prefs/PresistentKey.h"
#include "shell/prefs/PresistentService.h"
#include "shell/time/TimeUtil.h"

using namespace engine;

namespace Tessel::Framework::MatchGame {

namespace {

// The last completed video of any page, or the start of the day on which the counts were last reset.
constexpr const char* WatchVideoLastTimeKey = "[AdsService][WatchVideoLastTimeTicks]";

std::string WatchTimesKey(const std::string& page) {
    return Format("[AdsService][WatchTimes][{}]", page);
}

std::string GroupTimesKey(int group) {
    return Format("[AdsService][VideoGroupTotalTimes][{}]", group);
}

std::string LastTimeKey(const std::string& page) {
    return Format("[AdsService][LastTimeTicks][{}]", page);
}

PlayerPrefService& Prefs() {
    return GameStart::Instance().PlayerPrefService();
}

const AdRow* RowOf(const std::string& page) {
    return GameStart::Instance().ADsData().GetItem(page);
}

// The counts behind the counter events are kept apart from those behind the rules.
PresistentInt& TrackedTotal() {
    return GameStart::Instance().PresistentService().GetPresistentInt(PresistentKey::AllVideoWatchTimesByIDOnCompleted);
}

PresistentInt& TrackedCount(const std::string& page) {
    return GameStart::Instance().PresistentService().GetPresistentInt(PresistentKey::VideoWatchTimesByIDOnCompleted +
                                                                      page);
}

PresistentObject<DateTime>& TrackedDate(const std::string& page) {
    return GameStart::Instance().PresistentService().GetPresistentObject<DateTime>(
        PresistentKey::VideoWatchLastDateByID + page);
}

// A video watched under a clock that has since been put back, before a launch or while the game runs, would wait out
// far more than its cool-down, which it never does: its cool-down ends that long from the time it is read. The last
// watch is written back only when it moves, so that the wait counts from there and the save is not written each read.
std::int64_t KeepCoolDownWithinItsLength(const AdRow& row) {
    const std::int64_t lastWatch = Prefs().GetLong(LastTimeKey(row.VideoID), 0);
    if (row.CdSeconds <= 0 || lastWatch == 0)
        return lastWatch;
    const DateTime end = DateTime(lastWatch).AddSeconds(row.CdSeconds);
    const DateTime near = TimeUtil::NoFurtherThan(end, row.CdSeconds);
    if (near == end)
        return lastWatch;
    const std::int64_t moved = near.AddSeconds(-row.CdSeconds).Ticks();
    Prefs().SetLong(LastTimeKey(row.VideoID), moved);
    return moved;
}

bool Reached(int count, int limit) {
    return limit >= 0 && count >= limit;
}

} // namespace

AdsService::AdsService() {
    GameStart::Instance().SDKService().OnVideoReward().Subscribe(this, &AdsService::OnVideoCompleted);
    InitializeWatchVideoTracker();
    ResetCountsOnNewDay();
    for (const AdRow& row : GameStart::Instance().ADsData())
        KeepCoolDownWithinItsLength(row);
}

AdsService::~AdsService() = default;

void AdsService::InitializeWatchVideoTracker() {
    videoTracker = std::make_unique<WatchVideoTracker>();
    for (const AdRow& row : GameStart::Instance().ADsData())
        if (!Trim(row.WatchVideoCompletedEventID).empty())
            videoTracker->AddTrackerFormat(row.VideoID, row.WatchVideoCompletedEventID);
}

void AdsService::ResetCountsOnNewDay() {
    const DateTime now = Clock::Now();
    // A mark that can't be read is no new day: the counts are kept as they are, and the mark starts again today.
    if (!Prefs().UserPrefs().IsDamaged<std::int64_t>(WatchVideoLastTimeKey)) {
        if (TimeUtil::CheckTheSameDay(DateTime(Prefs().GetLong(WatchVideoLastTimeKey, 0)), now))
            return;
        ResetCounts();
    }
    Prefs().SetLong(WatchVideoLastTimeKey, now.Date().Ticks() + 1);
}

void AdsService::ResetCounts() {
    TrackedTotal().Set(0);
    for (const AdRow& row : GameStart::Instance().ADsData()) {
        TrackedCount(row.VideoID).Set(0);
        if (row.VideoType == AdRow::DailyType) {
            CleanWatchTime(row.VideoID);
            CleanGlobalWatchTime(row.VideoGroup);
        }
    }
}

bool AdsService::HasVideo(const std::string& page) const {
    const bool allowed = CheckVideoExist(page);
    return GameStart::Instance().SDKService().OrvelHasVideo(page) && allowed;
}

void AdsService::ShowVideo(const std::string& page, bool forceShow) const {
    if (HasVideo(page) || forceShow)
        GameStart::Instance().SDKService().OrvelShowVideo(page);
}

bool AdsService::CheckVideoExist(const std::string& page) const {
    return VideoUnlock(RowOf(page));
}

bool AdsService::VideoUnlock(const AdRow* row) const {
    const GameStart& game = GameStart::Instance();
    if (!AdsControlEnable(row))
        return true;
    if (row->LevelLimit >= 0 && game.CurPlayerLevel() < row->LevelLimit)
        return false;
    if (row->VideoType == AdRow::PassiveType && !game.IsVip())
        return true;
    return IsCDTurnIntoFullUp(*row) && !Reached(GetWatchTimes(row->VideoID), row->LocalTimesPerEachDay) &&
           !(row->VideoGroup >= 0 && Reached(GetGroupWatchTimes(row->VideoGroup), row->GlobalTimesPerEachDay));
}

bool AdsService::IsCDTurnIntoFullUp(const AdRow& row) const {
    const std::int64_t lastWatch = KeepCoolDownWithinItsLength(row);
    return row.CdSeconds <= 0 || lastWatch == 0 || (Clock::Now() - DateTime(lastWatch)).TotalSeconds() >= row.CdSeconds;
}

void AdsService::AddVideoRewardListener(const Tracked* owner, std::string page, RewardListener listener) const {
    RemoveVideoRewardListener(owner);
    GameStart::Instance().SDKService().OnVideoReward().Subscribe(
        owner, [page = std::move(page), listener = std::move(listener)](const OrvelAdData& adData) {
            if (adData.page == page)
                listener(adData);
        });
}

void AdsService::RemoveVideoRewardListener(const Tracked* owner) const {
    GameStart::Instance().SDKService().OnVideoReward().Unsubscribe(owner);
}

bool AdsService::GiveRewardImmediately(const std::string& page) const {
    const AdRow* row = RowOf(page);
    return row && row->GiveImmediately == 1;
}

bool AdsService::NeedControlVideo(const AdRow* row) {
    return row && row->Enable >= 0;
}

bool AdsService::AdsControlEnable(const AdRow* row) {
    return row && row->Enable > 0;
}

bool AdsService::HasWatchedTheVideo() const {
    return Prefs().GetLong(WatchVideoLastTimeKey, 0) != 0;
}

DateTime AdsService::GetVideoWatchLastDateByID(const std::string& page) const {
    return TrackedDate(page).Get();
}

int AdsService::GetWatchTimes(const std::string& page) const {
    return std::max(0, Prefs().GetInt(WatchTimesKey(page)));
}

int AdsService::GetGroupWatchTimes(int group) const {
    return std::max(0, Prefs().GetInt(GroupTimesKey(group)));
}

void AdsService::CleanWatchTime(const std::string& page) {
    Prefs().SetInt(WatchTimesKey(page), 0);
}

void AdsService::CleanGlobalWatchTime(int group) {
    Prefs().SetInt(GroupTimesKey(group), 0);
}

void AdsService::VideoLog(const AdRow& row, DateTime time) {
    Prefs().SetInt(GroupTimesKey(row.VideoGroup), GetGroupWatchTimes(row.VideoGroup) + 1);
    CountPage(row.VideoID, time);
}

void AdsService::CountPage(const std::string& page, DateTime time) {
    Prefs().SetInt(WatchTimesKey(page), GetWatchTimes(page) + 1);
    Prefs().SetLong(LastTimeKey(page), time.Ticks());
    Prefs().SetLong(WatchVideoLastTimeKey, time.Ticks());
}

void AdsService::OnVideoCompleted(const OrvelAdData& adData) {
    if (adData.type != OrvelAdData::TYPE_VIDEO)
        return;
    // A video after midnight moves the mark to the new day, so the next start would find nothing to reset.
    ResetCountsOnNewDay();
    const std::string& page = adData.page;
    const DateTime now = Clock::Now();
    if (const AdRow* row = RowOf(page))
        VideoLog(*row, now);
    else
        CountPage(page, now);

    TrackedCount(page).Add(1);
    TrackedTotal().Add(1);
    TrackedDate(page).Set(now);
    videoTracker->TrackWatchAllVideoEventOnCompleted(TrackedTotal().Get());
    videoTracker->TrackWatchVideoEventOnCompleted(page, TrackedCount(page).Get());
}

} // namespace Tessel::Framework::MatchGame
