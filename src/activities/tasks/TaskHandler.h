#pragma once

#include <memory>
#include <string>

namespace Tessel::Framework::MatchGame {

class GameStatisticsData;
class Task;

// What one result did to a task. The default is a failed check.
struct TaskCheckInfo {
    static const TaskCheckInfo Failed;
    bool operator==(const TaskCheckInfo&) const = default;

    bool TaskCheckSucceed = false;
    int FinishCount = 0; // how much the result added
    bool IsCompletedByThisTime = false;
};
inline constexpr TaskCheckInfo TaskCheckInfo::Failed{};

// Keeps a task's progress and marks in the player's store. Each type of task has a subclass that says what counts.
class TaskHandler {
public:
    // Throws for an unknown type of task.
    static std::unique_ptr<TaskHandler> CreateInstance(Task& task);

    // The keys of a daily task carry the day, and are fixed here: a run that lasts past midnight keeps its tasks.
    explicit TaskHandler(Task& task);
    virtual ~TaskHandler() = default;

    virtual TaskCheckInfo TaskCheck(const GameStatisticsData& data) = 0;

    int Process() const;
    // Stores the value clamped to the target, and raises the tasks' events.
    void SetProcess(int value);
    int TargetNumber() const;
    bool IsDone() const { return Process() >= TargetNumber(); }
    bool AlreadyReceived() const;
    void SetAlreadyReceived(bool value);
    bool NewGiftCanReceive() const;
    void SetNewGiftCanReceive(bool value);
    void ClearData();

protected:
    // Writes the new progress and reports a success that added `finishCount`.
    TaskCheckInfo Advance(int process, int finishCount);
    bool IsInValidData(const GameStatisticsData& data) const;

    Task& task;

private:
    bool IsProcessChanged = false;
    std::string processSaveKey;
    std::string alreadyReceivedSaveKey;
    std::string newGiftCanReceiveSaveKey;
};

} // namespace Tessel::Framework::MatchGame
