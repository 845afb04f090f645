#pragma once

#include "board/model/level/EliminatePageData.h"

#include <functional>

// A piece falls from its cell into one of the cells that the cell leads to in its fall direction, unless a wall stands
// in the way, or through the cell's portal into the portal's other end. When these steps lead round in a ring, a gap
// in the ring goes round it for ever and the board never comes to rest. A cell that leads nowhere ends a fall; an exit
// does not, since a piece only leaves by it once it can fall no further. A slanting step into a cell that a spawner's
// flow feeds straight is never taken, and so is no part of a ring. Nor is a step into a cell whose spawner always has a
// piece to drop, when the fall check comes to that cell before the one that the step leaves: the spawner fills the gap
// there first.
namespace EliminateModule {

// The fall direction of each cell: its own, or the one that the wind gives it.
using FallDirections = std::function<EliminateGridDirection(const EliminateGridData&)>;

// The cells of one ring, each passing its piece to the next and the last to the first; empty when there is none.
// The page's cells, next cells and portal ends must lie on the board.
std::vector<GridPlace> FindFallRing(const EliminatePageData& page, const FallDirections& directionOf);

} // namespace EliminateModule
