/*
 * Builds the activities and their tasks from the tables and keeps a second list, of plain
 * pointers, to those in action. Level results and rewarded videos both go through ActivityCheck,
 * which refreshes that list and then passes the data to each activity in it. Every countdown tick
 * refreshes the list too, before it tells listeners the times left.
 */
#include "activities/core/ActivityService.h"

#include "activities/common/ActivityTools.h"
#include "activities/core/Activity.h"
#include "activities/video/VideoTaskService.h"
#include "economy/sdk/SDKService.h"
#include "engine/core/Clock.h"
#include "shell/config/ConfigDataService.h"
#include "shell/level/GameStatisticsData.h"
#include "shell/tools/SingletonMgr.h"

#include <algorithm>

namespace Tessel::Framework::MatchGame {

using namespace engine;

using namespace ActivityTools;

ActivityService::ActivityService()
    : ActivityService(Game().ConfigDataService().Require<ActivityData>(),
                      Game().ConfigDataService().Require<TaskData>()) {}

ActivityService::ActivityService(const ActivityData& activityData, const TaskData& taskData) {
    for (const ActivityRow& row : activityData) {
        // Each activity has its own allocation, so the pointers in inActionActivitys and the
        // references its tasks receive stay valid while the vector grows.
        Activity& activity = *activities.emplace_back(std::make_unique<Activity>(row));
        if (activity.IsOpening())
            inActionActivitys.push_back(&activity);
        for (const auto& [taskId, sequence] : row.taskSequences)
            if (const TaskRow* task = taskData.GetItem(taskId))
                activity.AddTask(std::make_unique<Task>(*task, sequence, activity));
    }
    Game().SDKService().OnVideoReward().Subscribe(this, &ActivityService::OnVideoReward);
}

ActivityService::~ActivityService() {
    // The routine runs on SingletonMgr but uses this object, so it has to stop before the members
    // are destroyed.
    StopCountDown();
}

// Those still open keep their order and newcomers go to the end: with A and C in action, B opening
// gives A, C, B. The event comes last, so that listeners see the finished list.
void ActivityService::Update() {
    std::erase_if(inActionActivitys, [](const Activity* activity) { return !activity->IsOpening(); });
    for (const auto& activity : activities)
        if (std::ranges::count(inActionActivitys, activity.get()) == 0 && activity->IsOpening())
            inActionActivitys.push_back(activity.get());
    onActivityStateChanged.Raise(*this);
}

void ActivityService::ActivityCheck(const GameStatisticsData& data) {
    // First, so that the win that opens an activity already counts for it.
    Update();
    // The loop runs over a copy. A check can change tasks, and a listener that reacts by adding a
    // countdown listener causes another Update, which would alter the member list during the loop.
    for (Activity* activity : GetInActionActivities())
        activity->ActivityCheck(data);
}

void ActivityService::OnVideoReward(const OrvelAdData& adData) {
    // Other pages reward videos as well; only those watched on the task page count towards tasks.
    if (adData.page != VideoTaskService::VideoPage)
        return;
    GameStatisticsData watched;
    watched.IsWatch = true;
    watched.VideoPage = adData.page;
    ActivityCheck(watched);
}

void ActivityService::ClearData() {
    // Covers all activities, including those not in action now.
    for (const auto& activity : activities)
        activity->ClearDatas();
}

Activity* ActivityService::GetActivityByID(int activityId) const {
    const auto found = std::ranges::find(activities, activityId, &Activity::ActivityId);
    return found == activities.end() ? nullptr : found->get();
}

// Searches only the activities in action; GetActivityByID looks through all of them.
std::vector<Activity*> ActivityService::FindActivitys(const std::function<bool(const Activity&)>& matches) const {
    std::vector<Activity*> found = inActionActivitys;
    std::erase_if(found, [&](const Activity* activity) { return !matches(*activity); });
    return found;
}

void ActivityService::AddOnActivityCountdownEvent(const Tracked* owner,
                                                  std::function<void(const CountdownMap&)> listener) {
    onActivityCountDown.Subscribe(owner, std::move(listener));
    // The tick reaches all the listeners, not just the new one, and raises the state event as
    // well.
    Tick();
}

void ActivityService::RemoveOnActivityCountdownEvent(const Tracked* owner) {
    onActivityCountDown.Unsubscribe(owner);
}

void ActivityService::StartCountDown() {
    // Starting twice must not leave two routines ticking side by side.
    StopCountDown();
    countDownRoutine = PublicTools_Kelvast::SingletonMgr::instance().StartRoutine(CountDown());
}

void ActivityService::StopCountDown() {
    countDownRoutine.Stop();
}

Routine ActivityService::CountDown() {
    for (;;) {
        Tick();
        co_await Seconds(1);
    }
}

void ActivityService::Tick() {
    Update();
    CountdownMap timesLeft;
    for (const Activity* activity : inActionActivitys) {
        // An activity that resets daily counts down to midnight instead of its end date: at 21:30
        // it has two and a half hours left, even if it stays open for weeks.
        const DateTime end = activity->TheNextDayToReset() ? NextMidnight() : activity->EndDate();
        timesLeft[activity->ActivityId()] = end - Clock::Now();
    }
    onActivityCountDown.Raise(timesLeft);
}

} // namespace Tessel::Framework::MatchGame
