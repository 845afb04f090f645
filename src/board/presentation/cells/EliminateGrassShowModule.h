#pragma once

#include "board/model/BoardHandles.h"
#include "board/model/level/EliminateConst.h"
#include "board/model/level/EliminateEnums.h"
#include "board/presentation/cells/IEliminateGrassShowLogic.h"
#include "engine/core/Handle.h"

#include <array>
#include <memory>

namespace EliminateModule {

class EliminateGrassShow;
class EliminatePage;

// Draws all grass, or all virus, of a page as one connected shape, from a tile on each corner that touches it.
class EliminateGrassShowModule {
public:
    explicit EliminateGrassShowModule(std::unique_ptr<IEliminateGrassShowLogic> logic);

    void Initialize(engine::Handle<EliminatePage> shownPage);
    void RefreshShow();

    bool ShouldRefreshShow = true;

private:
    // The corner is the lower left one of the cell at that place.
    int CornerState(GridPlace corner) const;
    engine::Handle<EliminateGrassShow> CreateTile(GridPlace corner) const;

    using TileRow = std::array<engine::Handle<EliminateGrassShow>, EliminateConst::MAX_GRID_WIDTH + 1>;

    std::unique_ptr<IEliminateGrassShowLogic> grassShowLogic;
    engine::Handle<EliminatePage> page;
    ObjectHandle showRoot;
    std::array<TileRow, EliminateConst::MAX_GRID_HEIGHT + 1> grassShows;
};

} // namespace EliminateModule
