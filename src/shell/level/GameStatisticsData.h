// What the activities' tasks are told: the result of a level, or that a task video was watched.
#pragma once

#include "activities/tasks/TaskHandlerDataBase.h"

#include <string>

namespace EliminateModule {
struct EliminateStatisticsData;
}

namespace Tessel::Framework::MatchGame {

class GameStatisticsData : public TaskHandlerDataBase {
public:
    GameStatisticsData() : TaskHandlerDataBase(MatchGame::TaskCheckPosition::Any) {}
    // The statistics, null for a loss, must outlive the record.
    GameStatisticsData(int level, bool isWin, bool isLevelUp, bool isContinuousWin,
                       MatchGame::TaskCheckPosition position, int bonusCount,
                       const EliminateModule::EliminateStatisticsData* statistics)
        : TaskHandlerDataBase(position), Level(level), IsWin(isWin), IsLevelUp(isLevelUp),
          IsContinuousWin(isContinuousWin), BonusCount(bonusCount), EliminateStatisticsData(statistics) {}

    const int Level = 0; // for a win, the player level before it; for a loss, the played level
    const bool IsWin = false;
    const bool IsLevelUp = false;
    const bool IsContinuousWin = false;
    const int BonusCount = 0;
    const EliminateModule::EliminateStatisticsData* const EliminateStatisticsData = nullptr;
    std::string VideoPage;
    bool IsWatch = false;
};

} // namespace Tessel::Framework::MatchGame
