/*
 * Runs the cycle of the winning streak: waiting, a run, a cool-down, and waiting again. Initialize
 * picks the state from the stored start time; after that SetupActivity starts a waiting run, and
 * each countdown moves to the next state when it ends. SetState is the one place where the state
 * changes, and it starts the countdowns and tells the subscribers. The streak, the start time and
 * the window counters live in the player's preferences, so they outlast a launch, and the rush
 * level is worked out from the streak whenever it is asked for.
 */
#include "activities/rush/RushLevelService.h"

#include "activities/common/ActivityTools.h"
#include "activities/rush/RushData.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "shell/config/ConfigDataService.h"
#include "shell/prefs/PlayerPrefService.h"
#include "shell/tools/SingletonMgr.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

namespace {

constexpr const char* IsRushingKey = "RushLevel_IsRushing";
constexpr const char* AppCycleKey = "RushLevel_OpenWindowOnAppCycle";
constexpr const char* ActivityCycleKey = "RushLevel_OpenWindowOnActivityCycle";

} // namespace

RushLevelService::RushLevelService(PlayerPrefService& playerPrefService) : playerPrefService(playerPrefService) {}

RushLevelService::~RushLevelService() {
    // The routines run on the singleton and use this object, so they must not outlive it.
    countdownActivityCor.Stop();
    countdownCoolDownCor.Stop();
}

void RushLevelService::Initialize() {
    rushData = &ActivityTools::Game().ConfigDataService().Require<RushData>();
    SetOpenWindowTimesOnAppCycle(0);
    SetState(StateByClock());
    // Comes last: RushFailed acts only in an open run, so the state must be set, and its log line
    // needs rushData.
    HandleInterruptException();
}

DateTime RushLevelService::RushStartTime() const {
    return DateTime(playerPrefService.GetRushStartTimeTicks());
}

ActivityState RushLevelService::StateByClock() const {
    if (playerPrefService.GetPlayerLevel() < OpenLevel)
        return ActivityState::NotOpen;
    const DateTime now = Clock::Now();
    // A run started on Monday at 10:00 is open until Tuesday 10:00 and cools down until Wednesday
    // 10:00, both ends included. A clock set back to before the start also counts as waiting.
    if (now < RushStartTime() || now > CdEndTime())
        return ActivityState::ReadyStart;
    return now <= RushEndTime() ? ActivityState::InAction : ActivityState::CoolDown;
}

void RushLevelService::SetState(ActivityState value) {
    if (value == state)
        return;
    const ActivityState old = std::exchange(state, value);
    if (value == ActivityState::ReadyStart) {
        ResetRush();
    } else {
        // Each phase has its own handle because a countdown that ends calls SetState itself: it
        // then replaces the other phase's routine, not the one still running.
        RoutineHandle& countdown = value == ActivityState::InAction ? countdownActivityCor : countdownCoolDownCor;
        countdown.Stop();
        countdown = PublicTools_Kelvast::SingletonMgr::instance().StartRoutine(CountDown(value));
    }
    stateChanged.Raise({value, old});
}

void RushLevelService::ResetRush() {
    SetOpenWindowTimesOnAppCycle(0);
    SetOpenWindowTimesOnActivityCycle(0);
    playerPrefService.SetContinueRushCount(0);
}

Routine RushLevelService::CountDown(ActivityState phase) {
    const bool isRun = phase == ActivityState::InAction;
    const TimeSpan left = (isRun ? RushEndTime() : CdEndTime()) - Clock::Now();
    // A full day would read "00:00:00" on a clock face.
    const std::int64_t mostSeconds = (isRun ? RushDurationHours : CdDurationHours) * 3600 - 1;
    // Time already past gives -1, which skips the loop and changes the state at once. With a full
    // day left, 86400 seconds are capped at 86399, yet counting down to 0 takes 86400 rounds of
    // one second, so the phase keeps its length.
    for (std::int64_t seconds = left.ticks < 0 ? -1 : std::min(left.WholeSeconds(), mostSeconds); seconds >= 0;
         --seconds) {
        timeLeft = TotalSecondsToTimeSpan(seconds);
        if (isRun)
            activityCountDown.Raise({{timeLeft}});
        else
            coolDownCountDown.Raise({{timeLeft}});
        co_await Seconds(1);
    }
    SetState(isRun ? ActivityState::CoolDown : ActivityState::ReadyStart);
}

TimeSpan RushLevelService::TotalSecondsToTimeSpan(std::int64_t totalSeconds) {
    return {totalSeconds * TimeSpan::TicksPerSecond};
}

int RushLevelService::ContinueRushCount() const {
    return playerPrefService.GetContinueRushCount();
}

int RushLevelService::RushLevel() const {
    const int count = ContinueRushCount();
    // Relies on rows sorted by amount, with levels from 1 without gaps. If the amounts were 1, 3
    // and 5, a streak of 3 would stop at the third row and give level 2, and a streak of 0 would
    // give level 0.
    for (const RushRow& row : *rushData)
        if (row.amount > count)
            return row.type - 1;
    return MaxRushLevel();
}

int RushLevelService::MaxRushLevel() const {
    return rushData->ItemCount();
}

const RushRow* RushLevelService::GetRushDataByLevel(int level) const {
    return level == 0 ? nullptr : rushData->GetItem(level);
}

bool RushLevelService::IsRushing() const {
    return playerPrefService.GetBool(IsRushingKey);
}

bool RushLevelService::ShouldOpenWindow() const {
    return (IsReadyStar() || IsOpening()) && OpenWindowTimesOnAppCycle() == 0 && OpenWindowTimesOnActivityCycle() == 0;
}

int RushLevelService::OpenWindowTimesOnAppCycle() const {
    return playerPrefService.GetInt(AppCycleKey);
}

void RushLevelService::SetOpenWindowTimesOnAppCycle(int times) {
    playerPrefService.SetInt(AppCycleKey, times);
}

int RushLevelService::OpenWindowTimesOnActivityCycle() const {
    return playerPrefService.GetInt(ActivityCycleKey);
}

void RushLevelService::SetOpenWindowTimesOnActivityCycle(int times) {
    playerPrefService.SetInt(ActivityCycleKey, times);
}

void RushLevelService::OnShowWindow() {
    // Counts each showing, also one the player asked for, so the window does not then open by
    // itself in the same cycle.
    playerPrefService.AddInt(AppCycleKey, 1);
    playerPrefService.AddInt(ActivityCycleKey, 1);
}

void RushLevelService::SetupActivity() {
    if (!IsReadyStar())
        return;
    // Stored before the state changes, because the countdown derives its end from it.
    playerPrefService.SetRushStartTimeTicks(Clock::Now());
    SetState(ActivityState::InAction);
}

void RushLevelService::StartRush() {
    if (!IsOpening())
        return;
    Log::Info("------>冲关调整开始！当前通关次数：{}， 冲关等级：{}", ContinueRushCount(), RushLevel());
    playerPrefService.SetBool(IsRushingKey, true);
}

void RushLevelService::RushSucceed() {
    // A win while the run is still waiting starts the run and counts as its first.
    SetupActivity();
    if (!IsOpening())
        return;
    OnRushFinished();
    const int levelBefore = RushLevel();
    playerPrefService.SetContinueRushCount(ContinueRushCount() + 1);
    // Compares levels, not wins: if level 2 needs 3 wins, the third win sets the flag and a fourth
    // that reaches no new level clears it.
    isUpgrade = RushLevel() > levelBefore;
    Log::Info("------>冲关成功！连续通关次数：{}， 冲关等级：{}", ContinueRushCount(), RushLevel());
}

void RushLevelService::RushFailed() {
    if (!IsOpening())
        return;
    isUpgrade = false;
    OnRushFinished();
    // Logged before the reset, so that it shows the streak being lost.
    Log::Info("------>冲关失败！最高通关次数：{}， 最高冲关等级：{}", ContinueRushCount(), RushLevel());
    playerPrefService.SetContinueRushCount(0);
}

void RushLevelService::OnRushFinished() {
    playerPrefService.SetBool(IsRushingKey, false);
}

void RushLevelService::HandleInterruptException() {
    if (IsRushing())
        RushFailed();
}

void RushLevelService::SubscribeActivityCountDown(const Tracked* owner,
                                                  std::function<void(const RushLevelCountDownMessage&)> action) {
    activityCountDown.Subscribe(owner, std::move(action));
}

void RushLevelService::SubscribeCoolDownCountDown(const Tracked* owner,
                                                  std::function<void(const RushLevelCDCountDownMessage&)> action) {
    coolDownCountDown.Subscribe(owner, std::move(action));
}

void RushLevelService::SubscribeActivityStateChanged(const Tracked* owner,
                                                     std::function<void(const RushLevelStateChangedMessage&)> action) {
    stateChanged.Subscribe(owner, std::move(action));
}

void RushLevelService::Unsubscribe(const Tracked* owner) {
    activityCountDown.Unsubscribe(owner);
    coolDownCountDown.Unsubscribe(owner);
    stateChanged.Unsubscribe(owner);
}

} // namespace Tessel::Framework::MatchGame
