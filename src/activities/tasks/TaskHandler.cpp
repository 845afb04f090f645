/*
 * Stores one task's progress and marks under keys built once in the constructor, and tells
 * listeners through the static events of Task. Progress and marks are read from the store on each
 * call rather than cached. A subclass ends its check in Advance or calls SetProcess itself, and
 * Advance relies on the flag that SetProcess leaves behind.
 */
#include "activities/tasks/TaskHandler.h"

#include "activities/common/ActivityTools.h"
#include "activities/core/Activity.h"
#include "engine/core/Clock.h"
#include "shell/level/GameStatisticsData.h"
#include "shell/prefs/PlayerPrefService.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

using ActivityTools::Prefs;

TaskHandler::TaskHandler(Task& task) : task(task) {
    std::string key = Format("[ACTIVITY:{}][TASK:{}]", task.ActivityId(), task.TaskID());
    if (task.Activity().TheNextDayToReset())
        key += Format("[{}]", Clock::Now().Date().Ticks());
    processSaveKey = key + "[PROCESS]";
    alreadyReceivedSaveKey = key + "[ALREADY_RECEIVED]";
    newGiftCanReceiveSaveKey = key + "[NEW_GIFT_CAN_RECEIVE]";
}

int TaskHandler::Process() const {
    return Prefs().GetInt(processSaveKey);
}

void TaskHandler::SetProcess(int value) {
    IsProcessChanged = value != Process();
    if (!IsProcessChanged)
        return;
    // Progress 3 of 5 with a value of 7 stores 5, and a negative value stores 0. The store is
    // written before the events, so listeners read the new progress.
    Prefs().SetInt(processSaveKey, std::max(0, std::min(value, TargetNumber())));
    Task::TaskProcessChanged().Raise(task);
    if (value >= TargetNumber())
        Task::TaskCompleted().Raise(task);
}

int TaskHandler::TargetNumber() const {
    return task.TaskNumber();
}

bool TaskHandler::AlreadyReceived() const {
    return Prefs().GetBool(alreadyReceivedSaveKey);
}

void TaskHandler::SetAlreadyReceived(bool value) {
    Prefs().SetBool(alreadyReceivedSaveKey, value);
    Task::TaskStateChanged().Raise(task);
}

bool TaskHandler::NewGiftCanReceive() const {
    return Prefs().GetBool(newGiftCanReceiveSaveKey);
}

void TaskHandler::SetNewGiftCanReceive(bool value) {
    // Windows clear the marks of all their tasks at every showing, and a daily task has new keys every day.
    if (value != NewGiftCanReceive())
        Prefs().SetBool(newGiftCanReceiveSaveKey, value);
}

// Each step goes through its setter, so TaskStateChanged is raised while the old progress is still
// stored.
void TaskHandler::ClearData() {
    SetAlreadyReceived(false);
    SetNewGiftCanReceive(false);
    SetProcess(0);
}

TaskCheckInfo TaskHandler::Advance(int process, int finishCount) {
    // Must run before the result is built: it sets IsProcessChanged, which the result reads.
    SetProcess(process);
    return {true, finishCount, IsProcessChanged && IsDone()};
}

bool TaskHandler::IsInValidData(const GameStatisticsData& data) const {
    return !data.EliminateStatisticsData || Process() == TargetNumber();
}

} // namespace Tessel::Framework::MatchGame
