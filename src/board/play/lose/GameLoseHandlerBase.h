#pragma once

#include "board/play/results/EliminateLoseInfo.h"
#include "engine/core/Handle.h"

#include <vector>

namespace EliminateModule {

class EliminateItem;
class EliminateManager;

// A way to lose a level other than running out of moves.
class GameLoseHandlerBase {
public:
    explicit GameLoseHandlerBase(EliminateManager& manager) : manager(manager) {}
    virtual ~GameLoseHandlerBase() = default;

    virtual EliminateLoseType LoseType() const = 0;
    // The lowest is asked first.
    virtual int Priority() const { return 0; }
    virtual bool IsLose() const = 0;
    // Takes the threat back far enough for a revived player to go on, whatever it was that ended the level.
    virtual void ContinueGame() = 0;
    // Shows what went wrong, and has the lost event raised after a while.
    virtual void DisplayGameOver() = 0;

protected:
    EliminateManager& manager;
};

} // namespace EliminateModule
