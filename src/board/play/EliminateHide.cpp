/*
 * Keeps, for each cell of a page, the kinds of item that may be hidden there, and puts one of
 * them, drawn at random, on the board when asked. The set of cells already served makes later
 * calls for the same cell do nothing.
 */
#include "board/play/EliminateHide.h"

#include "board/model/cells/EliminateGrid.h"
#include "board/play/EliminateManager.h"
#include "board/rules/reactions/EliminateReact.h"
#include "engine/core/Random.h"

namespace EliminateModule {

using namespace engine;

EliminateHide::EliminateHide(ManagerHandle driver, const EliminatePageData& pageData) : manager(driver) {
    // If two records name the same cell, the later one replaces the earlier.
    for (const EliminateHideData& hide : pageData.HideDatas())
        hideDataMap[{hide.gridH, hide.gridW}] = hide.generateTypes;
}

// The span points into `hideDataMap`, so it must not outlive this object.
std::span<const EliminateItemType> EliminateHide::GetGenerateTypes(int h, int w) const {
    const auto found = hideDataMap.find({h, w});
    return found == hideDataMap.end() ? std::span<const EliminateItemType>() : found->second;
}

void EliminateHide::GenerateItemIfNeed(GridHandle grid) {
    if (!grid || !ShouldGenerate(grid->hIndex, grid->wIndex))
        return;
    const auto kinds = GetGenerateTypes(grid->hIndex, grid->wIndex);
    if (kinds.empty())
        return;
    // First, because making room for the new item may destroy another in this cell.
    SetHasGenerated(grid->hIndex, grid->wIndex);
    manager->Reactions().GenerateItemInGrid(grid, kinds[Random::Range(0, static_cast<int>(kinds.size()))], true);
}

} // namespace EliminateModule
