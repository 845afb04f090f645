/*
 * Places a portal's entry point and, if it is to be seen, a marker on each of its two cells, then
 * answers route queries from the direction stored at set-up.
 */
#include "board/model/cells/EliminatePortal.h"

#include "board/model/BoardGeometry.h"
#include "board/play/EliminateManager.h"

namespace EliminateModule {

void EliminatePortal::InitialPortal(EliminateGrid& inner, GridHandle outer, bool visible) {
    direction = inner.GetCurrentDirection();
    outterGrid = outer;
    Owner().SetPosition(inner.Position() + CellStep(direction));
    if (!visible)
        return;

    const engine::Vec2 markerOffset = UnitVector(direction) * 0.3f;
    const float angle = AngleFromDown(direction);
    auto& manager = inner.Manager();
    PlaceUnder(*manager.GetInstance(EliminateConst::GRID_PORTALIN, false), inner.Owner(), markerOffset, angle);
    PlaceUnder(*manager.GetInstance(EliminateConst::GRID_PORTALOUT, false), outer->Owner(), -markerOffset, angle);
}

// The route enters one step past the inner cell and comes out one step before the outer one. Both
// steps use the stored direction.
EliminateGrid::PortalRoute EliminatePortal::GetPortalInfo() const {
    return {Owner().Position(), outterGrid->Position() - CellStep(direction), outterGrid};
}

} // namespace EliminateModule
