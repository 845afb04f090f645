#pragma once

#include "board/model/cells/EliminateGrid.h"

namespace EliminateModule {

// Joins two cells anywhere on the page: what falls out of the inner cell falls into the outer one. Both ends keep the
// direction that the inner cell has when the level starts.
class EliminatePortal : public engine::Component {
public:
    void InitialPortal(EliminateGrid& inner, GridHandle outer, bool visible);
    EliminateGrid::PortalRoute GetPortalInfo() const;

private:
    EliminateGridDirection direction = EliminateGridDirection::None;
    GridHandle outterGrid;
};

} // namespace EliminateModule
