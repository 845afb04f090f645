#pragma once

namespace Tessel::Framework::MatchGame {

// Which kind of result a record is, and which kind a task counts. A task with `Any` counts them all.
enum class TaskCheckPosition { Any, GameWin, GameLose, GameInterrupt };

// The base of the result records that are handed to tasks.
class TaskHandlerDataBase {
public:
    explicit TaskHandlerDataBase(MatchGame::TaskCheckPosition position) : taskCheckPosition(position) {}
    MatchGame::TaskCheckPosition TaskCheckPosition() const { return taskCheckPosition; }

private:
    MatchGame::TaskCheckPosition taskCheckPosition;
};

} // namespace Tessel::Framework::MatchGame
