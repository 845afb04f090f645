/*
 * Works out whether an activity is open and answers for its tasks as a group. The open decider
 * judges the period, and State and IsOpening add the close flag, the weekday and the player's
 * level. Tasks are kept sorted by sequence, and much rests on that: the current sequence is that
 * of the first undone task, and the last task stands for the whole in hints and in one kind of
 * progress. A finished level comes in through ActivityCheck, and its effect is read back through
 * GetLastTaskFinishCount. The daily count of window openings lives in the player prefs.
 */
#include "activities/core/Activity.h"

#include "activities/common/ActivityTools.h"
#include "activities/core/ActivityService.h"
#include "engine/core/Clock.h"
#include "shell/prefs/PlayerPrefService.h"
#include "shell/time/TimeUtil.h"

#include <algorithm>
#include <limits>

namespace Tessel::Framework::MatchGame {

using namespace engine;

using namespace ActivityTools;

// The row is kept by reference and must outlive the activity. The decider is declared last in the
// class, so the other members are already built when it is handed *this.
Activity::Activity(const ActivityRow& data)
    : data(data), OpenTimeOnMainMenuSaveKey(Format("[OpenTimeOnMainMenu][Activity][{}]", data.ID)),
      OpenTimeOnMainMenuTicksSaveKey(Format("[OpenTimeOnMainMenuTicks][Activity][{}]", data.ID)),
      openDecider(ActivityOpenDecider::CreateInstance(*this, data.type)) {}

bool Activity::IsOpening() const {
    // The comparison is strict: a row with level 10 opens once the player has reached level 11.
    return State() == ActivityState::InAction && data.level < Prefs().GetPlayerLevel();
}

ActivityState Activity::State() const {
    // When the decider says no, the start date tells "not yet" from "over". A row marked as closed
    // reports NotOpen even within its period.
    if (!openDecider->IsInAction())
        return Clock::Now() < StartDate() ? ActivityState::NotOpen : ActivityState::OutOfDate;
    if (data.close != 0)
        return ActivityState::NotOpen;
    return IsRegularDay() ? ActivityState::InAction : ActivityState::RegularClosed;
}

bool Activity::IsRegularDay() const {
    const int today = TimeUtil::GetWeekOfDayIndex(Clock::Now().DayOfWeek());
    // A 0 in the list stands for every day. An empty list matches no day, which leaves the
    // activity at RegularClosed.
    return std::ranges::any_of(data.regularList, [today](int day) { return day == 0 || day == today; });
}

int Activity::OpenTimeOnMainMenu() {
    // A count last written before today's midnight is set to 0, so three openings yesterday read
    // as 0 today. This read can therefore write to the prefs.
    if (Prefs().GetLong(OpenTimeOnMainMenuTicksSaveKey) < Clock::Now().Date().Ticks())
        SetOpenTimeOnMainMenu(0);
    return Prefs().GetInt(OpenTimeOnMainMenuSaveKey);
}

void Activity::SetOpenTimeOnMainMenu(int times) {
    Prefs().SetInt(OpenTimeOnMainMenuSaveKey, times);
    // The stamp goes with the count; without it OpenTimeOnMainMenu would take a count from today
    // for an old one and reset it.
    Prefs().SetLong(OpenTimeOnMainMenuTicksSaveKey, Clock::Now().Ticks());
}

bool Activity::ShouldOpenWindowOnMainMenuFirstTime() {
    return data.entrance == 1 && OpenTimeOnMainMenu() == 0;
}

int Activity::SubActivityCount() const {
    // A list that holds just -1 means that there are no sub-activities.
    return data.subActivityList == std::vector{-1} ? 0 : static_cast<int>(data.subActivityList.size());
}

int Activity::GetSubActivityIdByIndex(int index) const {
    return index >= 0 && index < SubActivityCount() ? data.subActivityList[index] : -1;
}

void Activity::AddTask(std::unique_ptr<Task> task) {
    if (!task)
        return;
    // upper_bound places a task behind those with an equal sequence, so equals keep the order in
    // which they were added. Adding a 2 to 1, 2, 3 puts it at index 2.
    const auto place = std::ranges::upper_bound(tasks, task->Sequence(), {}, &Task::Sequence);
    tasks.insert(place, std::move(task));
}

int Activity::Find(const Task& task) const {
    // Looks for the same object by address; a task with equal data doesn't match.
    const auto found = std::ranges::find(tasks, &task, &std::unique_ptr<Task>::get);
    return found == tasks.end() ? -1 : static_cast<int>(found - tasks.begin());
}

Task& Activity::GetTaskByIndex(int index) const {
    if (index < 0 || index >= TaskCount())
        throw Error("activity {} has no task at index {}", data.ID, index);
    return *tasks[index];
}

Task* Activity::GetTaskById(int taskId) const {
    const auto found = std::ranges::find(tasks, taskId, &Task::TaskID);
    return found == tasks.end() ? nullptr : found->get();
}

Task* Activity::LastIndexTask() const {
    return tasks.empty() ? nullptr : tasks.back().get();
}

int Activity::FindCurrentTaskSequence() const {
    // The tasks are sorted, so the first undone one has the lowest open sequence. If those of
    // sequence 1 are done and one of sequence 2 is not, the answer is 2.
    const auto current = std::ranges::find_if_not(tasks, &Task::IsDone);
    return current == tasks.end() ? std::numeric_limits<int>::min() : (*current)->Sequence();
}

bool Activity::AllTasksIsDone() const {
    // True as well when there are no tasks.
    return std::ranges::all_of(tasks, &Task::IsDone);
}

bool Activity::AllTasksIsReceived() const {
    const auto isReceived = [](int subActivityId) {
        const Activity* sub = Game().ActivityService().GetActivityByID(subActivityId);
        // An id that leads to no activity doesn't hold the answer back. A sub-activity asks its
        // own in turn, so the ids must not lead back to this one.
        return !sub || sub->AllTasksIsReceived();
    };
    return std::ranges::all_of(tasks, &Task::AlreadyReceived) && std::ranges::all_of(data.subActivityList, isReceived);
}

bool Activity::HasNewGiftCanReceive() const {
    return std::ranges::any_of(tasks, &Task::NewGiftCanReceive);
}

bool Activity::HasGiftReceived() const {
    return std::ranges::any_of(tasks, &Task::CanReceiveGift);
}

void Activity::AllTaskNewGiftCanReceiveShow() {
    for (const auto& task : tasks)
        task->SetNewGiftCanReceive(false);
}

float Activity::GetTotalProcess() const {
    // Without tasks the index is -1, and GetTaskByIndex throws.
    if (data.processType == ActivityProcessType::LastIndexTask)
        return GetTaskByIndex(TaskCount() - 1).Fraction();
    if (data.processType != ActivityProcessType::TotalTask)
        throw std::out_of_range(
            Format("activity {}: processType {} is out of range", data.ID, ToInt(data.processType)));
    float process = 0;
    float target = 0;
    // The sums are divided, not the fractions averaged, so bigger tasks weigh more: 3 of 10 and 5
    // of 30 give 8/40 = 0.2. Floats keep the division from dropping the fraction.
    for (const auto& task : tasks) {
        process += static_cast<float>(task->Process());
        target += static_cast<float>(task->TaskNumber());
    }
    return process / target;
}

int Activity::GetLastTaskFinishCount() const {
    return tasks.empty() ? 0 : tasks.back()->LastCheckInfo().FinishCount;
}

void Activity::ActivityCheck(const GameStatisticsData& result) {
    // Found once, so that a result never counts for two sequences.
    const int sequence = FindCurrentTaskSequence();
    for (const auto& task : tasks) {
        // Tasks that are passed over are marked Failed, so that the outcome of an earlier result
        // isn't read as that of this one. If this result finishes sequence 1, the tasks of
        // sequence 2 still wait for the next.
        if (task->IsDone() || task->Sequence() != sequence)
            task->SetLastCheckInfo(TaskCheckInfo::Failed);
        else
            task->TaskCheck(result);
    }
}

void Activity::ClearDatas() {
    SetOpenTimeOnMainMenu(0);
    // Must follow the call above, which stamps the current time; the other way round that stamp
    // would remain.
    Prefs().SetLong(OpenTimeOnMainMenuTicksSaveKey, 0);
    for (const auto& task : tasks)
        task->ClearData();
}

void Activity::ClearData(int taskId) {
    if (Task* task = GetTaskById(taskId))
        task->ClearData();
}

bool Activity::NeedToHint() {
    // Judged by the last task alone, the same one that HintCount reports on. The empty check
    // guards back().
    return IsOpening() && ShouldShowEntry() && !tasks.empty() && tasks.back()->HasNewProgress();
}

} // namespace Tessel::Framework::MatchGame
