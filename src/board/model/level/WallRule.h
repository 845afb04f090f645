#pragma once

#include "board/model/level/EliminateEnums.h"

// The rule by which walls stop falling pieces. The board follows it, and so does the check of a level's falls.
namespace EliminateModule {

// Whether walls keep a piece from moving from its cell by `step`, to one of the eight places around it. A straight
// step is stopped by a wall on that side, a slanting one by two walls that meet in its corner, at an angle or in a
// line. `hasWall(offset, side)` tells whether the cell at that offset from the piece's cell, (0, 0) for the cell
// itself, has a wall on that side; it gives false where there is no cell.
template <class HasWall>
bool IsStepWalledOff(GridPlace step, const HasWall& hasWall) {
    constexpr GridPlace self{0, 0};
    if (step.h == 0 || step.w == 0)
        return hasWall(self, DirectionOf(step));

    const GridPlace upOrDown{step.h, 0};
    const GridPlace sideways{0, step.w};
    const EliminateGridDirection vertical = DirectionOf(upOrDown);
    const EliminateGridDirection horizontal = DirectionOf(sideways);
    return (hasWall(self, vertical) && (hasWall(self, horizontal) || hasWall(sideways, vertical))) ||
           (hasWall(self, horizontal) && hasWall(upOrDown, horizontal)) ||
           (hasWall(step, Opposite(vertical)) && hasWall(step, Opposite(horizontal)));
}

} // namespace EliminateModule
