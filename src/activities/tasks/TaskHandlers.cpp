// What each type of task counts.
#include "activities/collection/CollectionService.h"
#include "activities/collection/CollectionTracker.h"
#include "activities/common/ActivityTools.h"
#include "activities/tasks/Task.h"
#include "activities/video/VideoTaskService.h"
#include "board/play/results/EliminateStatisticsData.h"
#include "engine/core/Log.h"
#include "shell/level/GameStatisticsData.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

namespace {

using Statistics = EliminateModule::EliminateStatisticsData;

// New levels won.
class AccumulativeLevelTaskHandler : public TaskHandler {
public:
    using TaskHandler::TaskHandler;

    TaskCheckInfo TaskCheck(const GameStatisticsData& data) override {
        return data.IsWin && data.IsLevelUp ? Advance(Process() + 1, 1) : TaskCheckInfo::Failed;
    }
};

// New levels won in a row. A replay starts the row again, a loss ends it, and a task video is neither.
class ContinuousLevelHandler : public TaskHandler {
public:
    using TaskHandler::TaskHandler;

    TaskCheckInfo TaskCheck(const GameStatisticsData& data) override {
        // At 3 in a row, a new level gives 4 and a replayed one gives 1, the replay being the
        // first of a new row. Both report a FinishCount of 1.
        if (data.IsWin)
            return Advance(data.IsLevelUp ? Process() + 1 : 1, 1);
        // A result that is not a win may be a watched video, and without this test it would end
        // the row.
        if (!data.IsWatch)
            SetProcess(0);
        return TaskCheckInfo::Failed;
    }
};

// The sum of one of the board's counters over the task's kinds.
template <int (Statistics::*CountOf)(int) const>
class BoardCountTaskHandler : public TaskHandler {
public:
    using TaskHandler::TaskHandler;

    TaskCheckInfo TaskCheck(const GameStatisticsData& data) override {
        // IsInValidData is true when the result can't be counted: there are no board statistics,
        // or the task is at its target. It also guards the dereference below.
        if (IsInValidData(data))
            return TaskCheckInfo::Failed;
        int sum = 0;
        // Counts of 4 and 3 for two kinds make 7. Should SubTaskIds hold a kind twice, it is
        // counted twice.
        for (const int kind : task.SubTaskIds())
            sum += (*data.EliminateStatisticsData.*CountOf)(kind);
        // With 10 stored and a target of 15, a sum of 7 stores 15 but reports 7. A sum of 0 still
        // succeeds, without raising an event.
        return Advance(Process() + sum, sum);
    }
};

using CollectTaskHandler = BoardCountTaskHandler<&Statistics::GetItemEliminateCount>;
using CombinePropTaskHandler = BoardCountTaskHandler<&Statistics::GetReactEliminateCount>;

// The bonus-time coins of new levels.
class CollectCoinsTaskHandler : public TaskHandler {
public:
    using TaskHandler::TaskHandler;

    TaskCheckInfo TaskCheck(const GameStatisticsData& data) override {
        if (!data.IsWin || !data.IsLevelUp)
            return TaskCheckInfo::Failed;
        return Advance(Process() + data.BonusCount, data.BonusCount);
    }
};

// Counts one for each watched video whose page is VideoTaskService::VideoPage; videos from other
// pages leave the task alone.
class WatchVideoTaskHandler : public TaskHandler {
public:
    using TaskHandler::TaskHandler;

    TaskCheckInfo TaskCheck(const GameStatisticsData& data) override {
        if (!data.IsWatch || data.VideoPage != VideoTaskService::VideoPage)
            return TaskCheckInfo::Failed;
        SetProcess(Process() + 1);
        // Built by hand instead of through Advance, so each counted video is reported as
        // completing, whatever the target is.
        return {true, 1, true};
    }
};

// The collectibles of a won level, which also become the mission's currency.
class MissionTaskHandler : public TaskHandler {
public:
    using TaskHandler::TaskHandler;

    TaskCheckInfo TaskCheck(const GameStatisticsData& data) override {
        if (!data.IsWin || !data.EliminateStatisticsData)
            return TaskCheckInfo::Failed;
        const auto [missionId, count] = data.EliminateStatisticsData->CollectionCounter;
        Log::Info("成功收集id{}, 数量{}", missionId, count);
        CollectionService& collection = ActivityTools::Game().CollectionService();
        // The currency is not clamped as progress is: at 18 of 20, a count of 5 stores progress 20
        // and still saves 5. The tracker comes after SetProcess so that it gets the new total.
        if (count > 0) {
            SetProcess(Process() + count);
            collection.SaveCurrency(missionId, count);
            CollectionTracker::TrackCollectAmountAct(Process());
        }
        // Called for a win with no collectibles too, and the check then succeeds with a
        // FinishCount of 0.
        collection.OnPassLevel(missionId);
        return {true, count, true};
    }
};

} // namespace

std::unique_ptr<TaskHandler> TaskHandler::CreateInstance(Task& task) {
    switch (task.TaskType()) {
    case TaskType::AccumulativeLevel: return std::make_unique<AccumulativeLevelTaskHandler>(task);
    case TaskType::ContinuousLevel: return std::make_unique<ContinuousLevelHandler>(task);
    case TaskType::Collect: return std::make_unique<CollectTaskHandler>(task);
    case TaskType::CombineProp: return std::make_unique<CombinePropTaskHandler>(task);
    case TaskType::CollectCoins: return std::make_unique<CollectCoinsTaskHandler>(task);
    case TaskType::WatchVideo: return std::make_unique<WatchVideoTaskHandler>(task);
    case TaskType::Mission: return std::make_unique<MissionTaskHandler>(task);
    case TaskType::None: break;
    }
    // Reached by None and by a number outside the enum, which no case catches.
    throw std::out_of_range(Format("task {}: type {} is out of range", task.TaskID(), ToInt(task.TaskType())));
}

} // namespace Tessel::Framework::MatchGame
