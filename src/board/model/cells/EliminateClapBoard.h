#pragma once

#include "board/model/BoardMatrix.h"
#include "engine/scene/Component.h"

namespace EliminateModule {

struct EliminateClapBoardData;

// A wall on one side of a cell, shared with the neighbour there. Pieces are not swapped across it, and fall neither
// across it nor past the corner where it meets another.
class EliminateClapBoard : public engine::Component {
public:
    // False, and the wall is not placed, when the record's cell does not exist.
    bool InitialClapBoard(const EliminateClapBoardData& data, const GridMatrix& grids);

    // The neighbour, if there is one, and the side on which it has this wall.
    GridHandle GetNextGrid() const { return nextGrid; }
    EliminateGridDirection GetNextDirection() const { return Opposite(direction); }

private:
    EliminateGridDirection direction = EliminateGridDirection::None;
    GridHandle nextGrid;
};

} // namespace EliminateModule
