/*
 * Runs one goal against the results of finished games. TaskCheck filters a result by the task's
 * own conditions, hands it to the handler that holds the progress, and keeps the outcome for
 * HasNewProgress. The three events are shared by all tasks.
 */
#include "activities/tasks/Task.h"

#include "activities/core/Activity.h"
#include "engine/core/Global.h"
#include "shell/level/GameStatisticsData.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

namespace {

struct TaskEvents {
    Task::TaskEvent stateChanged;
    Task::TaskEvent completed;
    Task::TaskEvent processChanged;
};

} // namespace

Task::TaskEvent& Task::TaskStateChanged() {
    return Global<TaskEvents>().stateChanged;
}

Task::TaskEvent& Task::TaskCompleted() {
    return Global<TaskEvents>().completed;
}

Task::TaskEvent& Task::TaskProcessChanged() {
    return Global<TaskEvents>().processChanged;
}

// The handler is created from a task still under construction; the three members before it are set
// by then, but `lastCheckInfo` is not.
Task::Task(const TaskRow& taskData, int seq, MatchGame::Activity& activity)
    : taskData(taskData), sequence(seq), activity(activity), taskHandler(TaskHandler::CreateInstance(*this)) {}

int Task::ActivityId() const {
    return activity.ActivityId();
}

float Task::Fraction() const {
    // Cast first, as 3 / 12 in whole numbers would give 0 instead of 0.25.
    return static_cast<float>(Process()) / static_cast<float>(TargetNumber());
}

std::string Task::ProcessText() const {
    return Format("{} / {}", Process(), TargetNumber());
}

TaskCheckInfo Task::TaskCheck(const GameStatisticsData& data) {
    const bool isOtherResult = taskData.rule != TaskCheckPosition::Any && taskData.rule != data.TaskCheckPosition();
    if (isOtherResult || (CompleteWhenUpgrade() && !data.IsLevelUp))
        return lastCheckInfo = TaskCheckInfo::Failed;

    const int before = Process();
    lastCheckInfo = taskHandler->TaskCheck(data);
    // Comparing with the earlier progress keeps a finished task from being marked again by a
    // result that adds nothing.
    if (Process() != before && IsDone())
        SetNewGiftCanReceive(true);
    return lastCheckInfo;
}

bool Task::HasNewProgress() const {
    return lastCheckInfo.TaskCheckSucceed && lastCheckInfo.FinishCount > 0 &&
           (!IsDone() || lastCheckInfo.IsCompletedByThisTime);
}

} // namespace Tessel::Framework::MatchGame
