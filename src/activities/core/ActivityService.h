#pragma once

#include "economy/sdk/OrvelAdData.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/scene/Routine.h"

#include <map>
#include <memory>
#include <vector>

namespace Tessel::Framework::MatchGame {

class Activity;
class ActivityData;
class GameStatisticsData;
class TaskData;

// Owns every activity for the whole run. It keeps track of those that are in action, feeds them level results and task
// videos, and while the home screen shows it tells their time left once a second.
class ActivityService : public engine::Tracked {
public:
    using CountdownMap = std::map<int, engine::TimeSpan>;

    // The activities that the code knows by id.
    static constexpr int HolidayActivityId = 10001;
    static constexpr int FirstDailyActivityId = 20001;
    static constexpr int LastDailyActivityId = 20007;
    static constexpr int VideoTaskActivityId = 20008;
    static constexpr int CollectionActivityId = 30001;

    // From the game's own tables. Throws when a row is faulty.
    ActivityService();
    ActivityService(const ActivityData& activityData, const TaskData& taskData);
    ~ActivityService() override;

    // Sorts the activities again into those in action and the others.
    void Update();
    void ActivityCheck(const GameStatisticsData& data);
    void ClearData();

    Activity* GetActivityByID(int activityId) const;
    // In table order, with those that opened during the run at the end.
    std::vector<Activity*> GetInActionActivities() const { return inActionActivitys; }
    std::vector<Activity*> FindActivitys(const std::function<bool(const Activity&)>& matches) const;
    // Raised by every update, whether or not anything changed.
    engine::Event<ActivityService&>& OnActivityStateChanged() { return onActivityStateChanged; }

    // Ticks at once, so that the new listener need not wait for its first time.
    void AddOnActivityCountdownEvent(const engine::Tracked* owner, std::function<void(const CountdownMap&)> listener);
    void RemoveOnActivityCountdownEvent(const engine::Tracked* owner);
    void StartCountDown();
    void StopCountDown();

private:
    void OnVideoReward(const OrvelAdData& adData);
    engine::Routine CountDown();
    void Tick();

    std::vector<std::unique_ptr<Activity>> activities;
    std::vector<Activity*> inActionActivitys;
    engine::RoutineHandle countDownRoutine;
    engine::Event<const CountdownMap&> onActivityCountDown;
    engine::Event<ActivityService&> onActivityStateChanged;
};

} // namespace Tessel::Framework::MatchGame
