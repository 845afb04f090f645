/*
 * Puts a wall half a cell step from its cell's centre, on the shared edge, turned by 90 degrees
 * when the neighbour lies sideways; where the page has no such neighbour, the wall stands with an
 * empty handle.
 */
#include "board/model/cells/EliminateClapBoard.h"

#include "board/model/BoardGeometry.h"
#include "board/model/cells/EliminateGrid.h"
#include "board/model/level/EliminateGridData.h"

namespace EliminateModule {

ENGINE_COMPONENT(EliminateClapBoard);

bool EliminateClapBoard::InitialClapBoard(const EliminateClapBoardData& data, const GridMatrix& grids) {
    direction = data.direction;
    const GridHandle grid = grids.At(data.gridH, data.gridW);
    if (!grid)
        return false;
    nextGrid = grids.At(data.nextGridH, data.nextGridW);
    Owner().SetPosition(grid->Position() + CellStep(direction) / 2.0f);
    Owner().SetRotation(StepOf(direction).w != 0 ? 90 : 0);
    return true;
}

} // namespace EliminateModule
