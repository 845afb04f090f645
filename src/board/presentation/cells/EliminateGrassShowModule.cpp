/*
 * Builds an overlay from tiles that stand on cell corners, with the logic object deciding which
 * cells are covered. Initialize sets the page and the root for the tiles; after that RefreshShow
 * recomputes each corner and creates, updates or destroys its tile. It neither reads nor clears
 * ShouldRefreshShow.
 */
#include "board/presentation/cells/EliminateGrassShowModule.h"

#include "board/model/cells/EliminateGrid.h"
#include "board/model/cells/EliminatePage.h"
#include "board/play/EliminateManager.h"
#include "board/presentation/cells/EliminateGrassShow.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/render/Sorting.h"

namespace EliminateModule {

using namespace engine;

EliminateGrassShowModule::EliminateGrassShowModule(std::unique_ptr<IEliminateGrassShowLogic> logic)
    : grassShowLogic(std::move(logic)) {}

void EliminateGrassShowModule::Initialize(Handle<EliminatePage> shownPage) {
    page = shownPage;
    showRoot = Object::Create(Format("{}root", grassShowLogic->Name()), page->Manager()->GetBackgroundShow());
    showRoot->SetPosition(page->GetGridsRoot()->Position());
    showRoot->Add<SortingGroup>()->SetSortingOrder(grassShowLogic->SortingOrder());
}

void EliminateGrassShowModule::RefreshShow() {
    if (!page)
        return Log::Warning("=====>{}还没设置page.", grassShowLogic->Name());
    // The array has one more row and column than the largest board has cells, because the corners
    // include the far edges.
    for (int h = 0; h < std::ssize(grassShows); ++h)
        for (int w = 0; w < std::ssize(grassShows[h]); ++w) {
            auto& tile = grassShows[h][w];
            const int state = CornerState({h, w});
            if (state != 0 && !tile)
                tile = CreateTile({h, w});
            // Also reached when CreateTile found no instance; the handle stays empty and the next
            // refresh tries again.
            if (!tile)
                continue;
            // The handle is not reset here, so a later refresh relies on its testing empty once
            // the object is gone.
            if (state == 0)
                tile->Owner().DestroyNow();
            else
                tile->SetGrass(state);
        }
}

int EliminateGrassShowModule::CornerState(GridPlace corner) const {
    // The order must match the bits SetGrass expects. For corner (2, 3) it is cell (1, 2) for 1,
    // (1, 3) for 2, (2, 3) for 4 and (2, 2) for 8.
    constexpr GridPlace around[] = {{-1, -1}, {-1, 0}, {0, 0}, {0, -1}};
    int state = 0;
    // Corners on the rim ask for places outside the board; a place without a grid counts as
    // uncovered.
    for (int bit = 0; bit < std::ssize(around); ++bit)
        if (const auto grid = page->GetGrids().At(corner + around[bit]); grid && grassShowLogic->Exist(*grid))
            state |= 1 << bit;
    return state;
}

Handle<EliminateGrassShow> EliminateGrassShowModule::CreateTile(GridPlace corner) const {
    const auto object = page->Manager()->GetInstance(grassShowLogic->ResourceName(), false);
    if (!object)
        return nullptr;
    object->SetParent(showRoot);
    object->SetName(Format("{}_{}x{}", grassShowLogic->Name(), corner.h, corner.w));
    // Half a cell left and down leads from the cell's position to its lower left corner.
    object->SetPosition(page->GetGridPosition(corner.h, corner.w) - Vec2(EliminateConst::GRID_SIDE_SIZE / 2));
    return object->Get<EliminateGrassShow>();
}

} // namespace EliminateModule
