#pragma once

#include "board/model/BoardMatrix.h"

namespace EliminateModule {

// Scores every cell by how much a missile would help there: level targets most, then whatever blocks a target's way
// down, then other obstacles.
class MissleTargeting {
public:
    explicit MissleTargeting(const EliminateManager& manager);

    // The cells with the best score that no other missile is bound for.
    GridList BestGrids() const;

private:
    int& ScoreOf(GridHandle grid);
    void NoteScore(GridHandle grid);
    void ScoreItem(GridHandle grid, const EliminateItem& item);
    void ScoreFallPath(GridHandle start);
    bool IsCollected(EliminateItemType kind) const;

    const EliminateManager& manager;
    int scores[EliminateConst::MAX_GRID_HEIGHT][EliminateConst::MAX_GRID_WIDTH] = {};
    int bestScore = 0;
};

} // namespace EliminateModule
