/*
 * Listens to the progress and completion of all tasks and sends counters for the holiday and daily
 * activities, told apart by their ids. The holiday activity is counted task by task, a daily one
 * only as a whole. Tasks of other activities send nothing.
 */
#include "activities/core/ActivityTrackEventHandler.h"

#include "activities/common/ActivityTools.h"
#include "activities/core/Activity.h"
#include "activities/core/ActivityService.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

using ActivityTools::TrackCounter;

namespace {

constexpr int TrackedHolidayTasks = 4;

// Monday's activity is day 1.
std::optional<int> DailyActivityDay(const Task& task) {
    // The ids of the week are consecutive, so 20003 is day 3, Wednesday.
    const int id = task.ActivityId();
    if (id < ActivityService::FirstDailyActivityId || id > ActivityService::LastDailyActivityId)
        return std::nullopt;
    return id - ActivityService::FirstDailyActivityId + 1;
}

} // namespace

void ActivityTrackEventHandler::Initialize() {
    Task::TaskProcessChanged().Subscribe(this, &ActivityTrackEventHandler::OnTaskProcessChanged);
    Task::TaskCompleted().Subscribe(this, &ActivityTrackEventHandler::OnTaskCompleted);
}

void ActivityTrackEventHandler::OnTaskProcessChanged(Task& task) {
    if (task.ActivityId() == ActivityService::HolidayActivityId)
        TrackCounter("1_xmas_start_act");
    else if (const auto day = DailyActivityDay(task))
        TrackCounter(Format("2_daily{}_start_act", *day));
}

void ActivityTrackEventHandler::OnTaskCompleted(Task& task) {
    if (task.ActivityId() == ActivityService::HolidayActivityId) {
        // The counter is named by the task's place in its activity, starting from 1. The first
        // four can send one; a negative index, or a fifth task, sends nothing.
        if (const int index = task.Activity().Find(task); index >= 0 && index < TrackedHolidayTasks)
            TrackCounter(Format("1_xmas_pass{}_act", index + 1));
    } else if (const auto day = DailyActivityDay(task); day && task.Activity().AllTasksIsDone()) {
        TrackCounter(Format("2_daily{}_pass_act", *day));
    }
}

} // namespace Tessel::Framework::MatchGame
