#pragma once

#include "activities/tasks/TaskHandlerDataBase.h"
#include "shell/config/ConfigureDataBase.h"

#include <string>
#include <vector>

namespace Tessel::Framework::MatchGame {

enum class TaskType {
    None,
    AccumulativeLevel,
    ContinuousLevel,
    Collect,
    CombineProp,
    CollectCoins,
    WatchVideo,
    Mission
};

struct TaskRow {
    void Describe(engine::Fields& fields);
    // Derives `subTypeList`. Throws an error that names the row when the text is malformed.
    void Parse();
    int Key() const { return ID; }

    int ID = 0;
    TaskType type = TaskType::None;
    std::string subType = "0"; // the board item or reaction kinds that count, "1|2"
    int number = 0;            // the target
    TaskCheckPosition rule = TaskCheckPosition::Any;
    std::string process;
    int GiftConfigureID = 0;
    int icon = 0;
    int background = 0;
    int complete = 0; // 1: only results that raised the player's level count
    std::vector<int> subTypeList;
};

// The tasks that the activities are made of.
class TaskData : public ConfigureDataBase<TaskRow> {
public:
    static constexpr std::string_view Name = "TaskData";
};

} // namespace Tessel::Framework::MatchGame
