#include "board/model/cells/EliminateExit.h"

#include "board/model/BoardGeometry.h"
#include "board/model/cells/EliminateGrid.h"
#include "board/model/items/EliminateItem.h"
#include "board/play/EliminateManager.h"

namespace EliminateModule {

void EliminateExit::InitialExit(EliminateGrid& grid, const EliminateExitData& data) {
    constexpr float markerDistance = 0.832f;
    outTypes = data.outTypes;
    exitGO = grid.Manager().GetInstance(EliminateConst::GRID_EXIT, false);
    PlaceUnder(*exitGO, grid.Owner(), UnitVector(data.direction) * markerDistance, AngleFromDown(data.direction));
}

engine::Vec2 EliminateExit::MarkerPosition() const {
    return exitGO->Position();
}

bool EliminateExit::Exit(const EliminateItem& item) const {
    return std::ranges::count(outTypes, item.GetItemType()) > 0;
}

} // namespace EliminateModule
