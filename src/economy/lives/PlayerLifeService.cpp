#include "economy/lives/PlayerLifeService.h"

#include "economy/inventory/ItemCount.h"
#include "economy/inventory/KnapsackItemData.h"
#include "economy/inventory/KnapsackItemMgr.h"
#include "economy/lives/LifeMessages.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "shell/GameStart.h"
#include "shell/prefs/PlayerPrefService.h"
#include "shell/time/TimeUtil.h"

#include <algorithm>

using namespace engine;

namespace Tessel::Framework::MatchGame {

namespace {

constexpr const char* FirstAddKey = "LifeFirstAdd";
constexpr const char* ModeKey = "LifeState";
constexpr const char* HasInfiniteDeadlineKey = "IsSetInfiniteTime";
constexpr const char* InfiniteDeadlineKey = "InifiteLife_Deadline";
constexpr const char* NextLifeDeadlineKey = "NextLife_Deadline";

// What is left of unlimited lives whose deadline can't be read can't be known either: the player keeps as much as the
// longest pack that the game gives, the most that one grant could have left. Only grants that were added up past it
// are cut short.
double UnreadableInfiniteSeconds() {
    int minutes = 0;
    for (const KnapsackItemRow& pack : GameStart::Instance().KnapsackItemData())
        if (pack.Kind() == KnapItemType::InfiniteLife)
            minutes = std::max(minutes, pack.count);
    return minutes * 60.0;
}

int SecondsUntil(DateTime deadline) {
    return ClampCount(TimeUtil::ComputeDeltaTime(deadline, Clock::Now()));
}

// The timer and the windows read the same deadline, so one that is brought near is written back: read near only, it
// would stay one life's time away.
DateTime KeepNextLifeWithinOneLife(PlayerPrefService& prefs, DateTime deadline) {
    const DateTime near = TimeUtil::NoFurtherThan(deadline, PlayerLifeService::SecondsPerLife);
    if (near != deadline)
        prefs.SetObject(NextLifeDeadlineKey, near);
    return near;
}

Routine TimePeriodCounter(float period, std::function<void()> callback) {
    for (float elapsed = 0;;) {
        co_await NextFrame();
        elapsed += Time::Delta();
        if (elapsed >= period) {
            elapsed -= period;
            callback();
        }
    }
}

RoutineHandle EverySecond(std::function<void()> tick) {
    return GameStart::Instance().StartRoutine(TimePeriodCounter(1, std::move(tick)));
}

} // namespace

PlayerLifeService::PlayerLifeService()
    : playerPrefService(GameStart::Instance().PlayerPrefService()),
      knapsackService(GameStart::Instance().KnapsackService()) {
    if (!playerPrefService.IsMarked(FirstAddKey)) {
        playerPrefService.SetBool(FirstAddKey, true);
        knapsackService.SetItemCount(KnapItemType::LifeNum, MaxLife);
    }
    // A start in infinite mode never comes to the count, yet a life granted meanwhile must add to it.
    life = knapsackService.GetItemCount(KnapItemType::LifeNum);
    // A mode that can't be read is taken as on, and the deadline decides: unlimited lives with time left stay on.
    SetInifite(playerPrefService.UserPrefs().IsDamaged<bool>(ModeKey) || playerPrefService.GetBool(ModeKey));
}

PlayerLifeService::~PlayerLifeService() {
    infiniteLifeTimeRoutine.Stop();
    normalLifeTimeRoutine.Stop();
}

int PlayerLifeService::SecondsLeft() const {
    if (inifite)
        return SecondsUntil(playerPrefService.GetObject<DateTime>(InfiniteDeadlineKey));
    return SecondsUntil(
        TimeUtil::NoFurtherThan(playerPrefService.GetObject<DateTime>(NextLifeDeadlineKey), SecondsPerLife));
}

void PlayerLifeService::SetInifite(bool value) {
    if (value != inifite)
        playerPrefService.SetBool(ModeKey, value);
    inifite = value;
    DealWithLifeState();
}

void PlayerLifeService::DealWithLifeState() {
    infiniteLifeTimeRoutine.Stop();
    if (!inifite)
        return SetLife(knapsackService.GetItemCount(KnapItemType::LifeNum));

    const DateTime deadline = ReadDeadline(InfiniteDeadlineKey, UnreadableInfiniteSeconds());
    if (deadline <= Clock::Now())
        return SetInifite(false);
    messenger.Publish(LifeInifiteMessage{this, true});
    infiniteLifeTimeRoutine = EverySecond([this, deadline] {
        const int remaining = SecondsUntil(deadline);
        messenger.Publish(LifeTimeMessage{this, remaining});
        if (remaining < 1)
            SetInifite(false);
    });
}

void PlayerLifeService::SetLife(int value) {
    Log::Debug("-----------------SET LIFE VALUE {}", value);
    value = std::min(value, MaxLife);
    if (life == MaxLife && value < MaxLife)
        StartWaitForNextLife();
    if (value != life)
        knapsackService.SetItemCount(KnapItemType::LifeNum, value);
    life = value;
    DealNormalLifeState();
}

void PlayerLifeService::DealNormalLifeState() {
    if (inifite)
        return;
    messenger.Publish(LifeInifiteMessage{this, false});
    messenger.Publish(NormalLifeMessage{this, life});
    normalLifeTimeRoutine.Stop();
    if (life >= MaxLife)
        return;

    const DateTime deadline =
        KeepNextLifeWithinOneLife(playerPrefService, ReadDeadline(NextLifeDeadlineKey, SecondsPerLife));
    if (deadline > Clock::Now())
        DealNormalLifeTimeState(deadline);
    else
        Regain(ClampCount(1 + TimeUtil::ComputeDeltaTime(Clock::Now(), deadline) / SecondsPerLife));
}

void PlayerLifeService::DealNormalLifeTimeState(DateTime deadline) {
    normalLifeTimeRoutine = EverySecond([this, deadline]() mutable {
        deadline = KeepNextLifeWithinOneLife(playerPrefService, deadline);
        const int remaining = SecondsUntil(deadline);
        if (!infiniteLifeTimeRoutine)
            messenger.Publish(LifeTimeMessage{this, remaining});
        if (remaining > 0)
            return;
        normalLifeTimeRoutine.Stop();
        Regain(1);
    });
}

void PlayerLifeService::Regain(int lives) {
    if (std::int64_t{life} + lives < MaxLife)
        StartWaitForNextLife();
    ChangeLifeNum(lives, {.EventPage = "home", .ResSource = "SelfAdd"});
}

// One that can't be read has not passed, as one never written has: it is taken to be that far from now.
DateTime PlayerLifeService::ReadDeadline(const char* key, double secondsIfUnreadable) {
    if (playerPrefService.UserPrefs().IsDamaged<DateTime>(key))
        playerPrefService.SetObject(key, Clock::Now().AddSeconds(secondsIfUnreadable));
    return playerPrefService.GetObject<DateTime>(key);
}

void PlayerLifeService::StartWaitForNextLife() {
    playerPrefService.SetObject(NextLifeDeadlineKey, Clock::Now().AddSeconds(SecondsPerLife));
}

void PlayerLifeService::ChangeLifeNum(int lifeOffset, const ResChangedData& context) {
    const int old = life;
    SetLife(ClampCount(std::int64_t{old} + lifeOffset));
    GameStart::Instance().TrackResChanged(KnapItemType::LifeNum, ClampCount(std::int64_t{life} - old), context);
}

void PlayerLifeService::ChangeLifeToInifiteState(double seconds) {
    // A mark that can't be read was still set, and the time left counts.
    if (playerPrefService.IsMarked(HasInfiniteDeadlineKey))
        seconds += std::max(0, SecondsUntil(playerPrefService.GetObject<DateTime>(InfiniteDeadlineKey)));
    else
        playerPrefService.SetBool(HasInfiniteDeadlineKey, true);
    playerPrefService.SetObject(InfiniteDeadlineKey, Clock::Now().AddSeconds(seconds));
    SetInifite(true);
}

void PlayerLifeService::LifeComputeOnExitGame(const std::string& page) {
    if (!inifite && life > 0)
        ChangeLifeNum(-1, {.Level = GameStart::Instance().PlayingLevel(), .EventPage = page, .ResSource = "LevelExit"});
}

} // namespace Tessel::Framework::MatchGame
