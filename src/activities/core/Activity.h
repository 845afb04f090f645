#pragma once

#include "activities/core/ActivityOpenDecider.h"
#include "activities/core/ActivityState.h"
#include "activities/tasks/Task.h"
#include "screens/home/IServiceHintProvider.h"

namespace Tessel::Framework::MatchGame {

// One row of the activity table at run time. It knows whether it is open now, owns its tasks and answers for them as a
// whole, and tells its entry on the home screen how much the last level has added.
class Activity : public engine::Tracked, public IServiceHintProvider {
public:
    explicit Activity(const ActivityRow& data);
    Activity(const Activity&) = delete;
    Activity& operator=(const Activity&) = delete;

    const ActivityRow& Data() const { return data; }
    int ActivityId() const { return data.ID; }
    int Icon() const { return data.icon; }
    int Background() const { return data.background; }
    int DescriptionId() const { return data.describe; }
    int LanguageId() const { return data.language; }
    int WindowId() const { return data.window; }
    bool ShouldShowEntry() const { return data.position >= 0; }
    bool TheNextDayToReset() const { return data.reset != 0; }
    const std::string& StartDateString() const { return data.open; }
    const std::string& EndDateString() const { return data.end; }
    engine::DateTime StartDate() const { return openDecider->StartDate(); }
    engine::DateTime EndDate() const { return openDecider->EndDate(); }

    bool IsOpening() const;
    // Unlike IsOpening, this ignores the player's level.
    ActivityState State() const;

    // How often the pop-up chain has opened its window today.
    int OpenTimeOnMainMenu();
    void SetOpenTimeOnMainMenu(int times);
    bool ShouldOpenWindowOnMainMenuFirstTime();

    int SubActivityCount() const;
    // -1 when there is none at that index.
    int GetSubActivityIdByIndex(int index) const;

    // The tasks are kept in the order of their sequence numbers.
    void AddTask(std::unique_ptr<Task> task);
    int TaskCount() const { return static_cast<int>(tasks.size()); }
    int Find(const Task& task) const;
    // Throws when there is no such task.
    Task& GetTaskByIndex(int index) const;
    Task* GetTaskById(int taskId) const;
    Task* LastIndexTask() const;
    // The sequence of the first task that is not done; the smallest int when there is none.
    int FindCurrentTaskSequence() const;

    bool AllTasksIsDone() const;
    // Its sub-activities' tasks too.
    bool AllTasksIsReceived() const;
    bool HasNewGiftCanReceive() const;
    // Whether a gift is waiting to be received.
    bool HasGiftReceived() const;
    // Clears every task's new-gift mark.
    void AllTaskNewGiftCanReceiveShow();
    float GetTotalProcess() const;
    int GetLastTaskFinishCount() const;

    // Hands a result to the tasks of the current sequence.
    void ActivityCheck(const GameStatisticsData& result);
    void ClearDatas();
    void ClearData(int taskId);

    bool NeedToHint() override;
    int HintCount() override { return GetLastTaskFinishCount(); }
    void OnHintBegin() override {}
    void OnHintEnd() override {}

private:
    bool IsRegularDay() const;

    const ActivityRow& data;
    std::vector<std::unique_ptr<Task>> tasks;
    std::string OpenTimeOnMainMenuSaveKey;
    std::string OpenTimeOnMainMenuTicksSaveKey;
    std::unique_ptr<ActivityOpenDecider> openDecider;
};

} // namespace Tessel::Framework::MatchGame
