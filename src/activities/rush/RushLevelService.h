#pragma once

#include "activities/core/ActivityCountDownMessage.h"
#include "activities/core/ActivityState.h"
#include "engine/core/Event.h"
#include "engine/scene/Routine.h"

namespace Tessel::Framework::MatchGame {

class PlayerPrefService;
class RushData;
struct RushRow;

// Where the rush window is opened from.
struct RushEntry {
    static constexpr int Other = 0, HomeEntry = 1, PopupChain = 2;
};

struct RushLevelCountDownMessage : ActivityCountDownMessage {};
struct RushLevelCDCountDownMessage : ActivityCountDownMessage {};
struct RushLevelStateChangedMessage {
    ActivityState NewState;
    ActivityState OldState;
};

// The winning streak. For a day, every new level won in a row raises the rush level, whose boosters are put on the
// board at each start; giving up ends the streak. A day of rest follows, and then the next run waits to be started.
// The clock decides the state at launch only: from then on the countdowns do.
class RushLevelService : public engine::Tracked {
public:
    static constexpr int OpenLevel = 25;
    static constexpr int RushDurationHours = 24;
    static constexpr int CdDurationHours = 24;

    explicit RushLevelService(PlayerPrefService& playerPrefService);
    ~RushLevelService() override;
    void Initialize();

    ActivityState State() const { return state; }
    bool IsOpening() const { return state == ActivityState::InAction; }
    bool IsReadyStar() const { return state == ActivityState::ReadyStart; }
    int ActicityDurationDay() const { return RushDurationHours / 24; }

    int ContinueRushCount() const;
    int RushLevel() const;
    int MaxRushLevel() const;
    // Null for level 0.
    const RushRow* GetRushDataByLevel(int level) const;
    const RushRow* GetCurrentRushData() const { return GetRushDataByLevel(RushLevel()); }
    bool HasGift() const { return IsOpening() && RushLevel() > 0; }
    // The last counted win raised the rush level.
    bool IsUpgrade() const { return isUpgrade; }
    // A level of the run has been started and has not ended.
    bool IsRushing() const;

    // The introduction opens by itself once in each cycle, and not twice in one launch.
    bool ShouldOpenWindow() const;
    int OpenWindowTimesOnAppCycle() const;
    void SetOpenWindowTimesOnAppCycle(int times);
    int OpenWindowTimesOnActivityCycle() const;
    void SetOpenWindowTimesOnActivityCycle(int times);
    void OnShowWindow();

    // Starts the run if it is waiting.
    void SetupActivity();
    // A level begins; it ends in a win that raises the player's level, a give-up, or any other win.
    void StartRush();
    void RushSucceed();
    void RushFailed();
    void OnRushFinished();
    // Closing the game in the middle of a level counts as giving up.
    void HandleInterruptException();

    // A subscription ends with its owner, or with Unsubscribe, which ends all three kinds.
    void SubscribeActivityCountDown(const Tracked* owner, std::function<void(const RushLevelCountDownMessage&)> action);
    void SubscribeCoolDownCountDown(const Tracked* owner,
                                    std::function<void(const RushLevelCDCountDownMessage&)> action);
    void SubscribeActivityStateChanged(const Tracked* owner,
                                       std::function<void(const RushLevelStateChangedMessage&)> action);
    void Unsubscribe(const Tracked* owner);

    // Of the run or the cool-down, as last told to the subscribers.
    engine::TimeSpan TimeLeft() const { return timeLeft; }
    static engine::TimeSpan TotalSecondsToTimeSpan(std::int64_t totalSeconds);

private:
    engine::DateTime RushStartTime() const;
    engine::DateTime RushEndTime() const { return RushStartTime().AddHours(RushDurationHours); }
    engine::DateTime CdEndTime() const { return RushEndTime().AddHours(CdDurationHours); }
    ActivityState StateByClock() const;
    void SetState(ActivityState value);
    void ResetRush();
    engine::Routine CountDown(ActivityState phase);

    PlayerPrefService& playerPrefService;
    const RushData* rushData = nullptr;
    ActivityState state = ActivityState::NotOpen;
    bool isUpgrade = false;
    engine::TimeSpan timeLeft;
    engine::RoutineHandle countdownActivityCor;
    engine::RoutineHandle countdownCoolDownCor;
    engine::Event<const RushLevelCountDownMessage&> activityCountDown;
    engine::Event<const RushLevelCDCountDownMessage&> coolDownCountDown;
    engine::Event<const RushLevelStateChangedMessage&> stateChanged;
};

} // namespace Tessel::Framework::MatchGame
