#pragma once

#include "activities/tasks/TaskData.h"
#include "activities/tasks/TaskHandler.h"
#include "engine/core/Event.h"

namespace Tessel::Framework::MatchGame {

class Activity;

// One goal of an activity. It goes from not done to done as results come in, and to received when its gift is taken.
class Task {
public:
    using TaskEvent = engine::Event<Task&>;

    // Shared by all tasks: the received mark was written; the progress reached the target; the progress changed.
    static TaskEvent& TaskStateChanged();
    static TaskEvent& TaskCompleted();
    static TaskEvent& TaskProcessChanged();

    Task(const TaskRow& taskData, int seq, MatchGame::Activity& activity);
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    int TaskID() const { return taskData.ID; }
    MatchGame::TaskType TaskType() const { return taskData.type; }
    int TaskNumber() const { return taskData.number; }
    int TargetNumber() const { return taskData.number; }
    MatchGame::TaskCheckPosition TaskCheckPosition() const { return taskData.rule; }
    int IconId() const { return taskData.icon; }
    int BackgroundId() const { return taskData.background; }
    int GiftID() const { return taskData.GiftConfigureID; }
    bool CompleteWhenUpgrade() const { return taskData.complete == 1; }
    const std::vector<int>& SubTaskIds() const { return taskData.subTypeList; }
    int Sequence() const { return sequence; }
    MatchGame::Activity& Activity() const { return activity; }
    int ActivityId() const;

    int Process() const { return taskHandler->Process(); }
    // The progress as a share of the target, and as "3 / 12".
    float Fraction() const;
    std::string ProcessText() const;
    bool IsDone() const { return taskHandler->IsDone(); }
    bool CanReceiveGift() const { return IsDone() && !AlreadyReceived(); }
    bool AlreadyReceived() const { return taskHandler->AlreadyReceived(); }
    void SetAlreadyReceived() { taskHandler->SetAlreadyReceived(true); }
    // The mark of a task that was completed and has not been shown since. Without an argument the setter clears it.
    bool NewGiftCanReceive() const { return taskHandler->NewGiftCanReceive(); }
    void SetNewGiftCanReceive(bool value = false) { taskHandler->SetNewGiftCanReceive(value); }
    void ClearData() { taskHandler->ClearData(); }

    TaskCheckInfo TaskCheck(const GameStatisticsData& data);
    const TaskCheckInfo& LastCheckInfo() const { return lastCheckInfo; }
    void SetLastCheckInfo(const TaskCheckInfo& info) { lastCheckInfo = info; }
    // Whether the last check added something that is worth showing.
    bool HasNewProgress() const;

private:
    const TaskRow& taskData;
    int sequence;
    MatchGame::Activity& activity;
    std::unique_ptr<TaskHandler> taskHandler;
    TaskCheckInfo lastCheckInfo;
};

} // namespace Tessel::Framework::MatchGame
