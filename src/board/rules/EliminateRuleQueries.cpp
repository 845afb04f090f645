// Questions about the board that need a fixed policy.
#include "board/model/BoardRoutines.h"
#include "board/model/cells/EliminateGrid.h"
#include "board/model/items/EliminateItem.h"
#include "board/rules/EliminateRule.h"
#include "board/rules/MissleTargeting.h"

namespace EliminateModule {

GridHandle EliminateRule::FindMostDestroyGrid() const {
    return ChooseOne(MissleTargeting(*manager).BestGrids());
}

// Looks at cells and not at their contents, so an empty cell higher in the column still counts. A
// null grid gives false.
bool EliminateRule::IsTheTopGrid(GridHandle grid) const {
    return grid && std::ranges::none_of(Grids(), [&](GridHandle other) {
               return other->wIndex == grid->wIndex && other->hIndex > grid->hIndex;
           });
}

// Starts one cell above ghostGrid and passes over gaps, cells that cannot switch and other ghosts.
// From row 2 with a distance of 3 it tries rows 3, 4 and 5.
GridHandle EliminateRule::FindTopSwitchGrid(GridHandle ghostGrid, int maxDistance) const {
    for (int distance = 1; distance <= maxDistance; ++distance) {
        const GridHandle above = Grids().At(ghostGrid->hIndex + distance, ghostGrid->wIndex);
        if (above && above->CanSwitch() && above->GetMatchItem()->GetItemType() != Kind::Ghost)
            return above;
    }
    return nullptr;
}

// Each cell that passes the test is equally welcome; the devil flag of the piece decides which
// test applies.
GridHandle EliminateRule::FindMostEatGrid(ItemHandle devilAngel) const {
    GridList candidates;
    for (const auto& grid : Grids())
        if (grid->CanDevilAngelEat(devilAngel->IsDevil()))
            candidates.push_back(grid);
    return candidates.empty() ? nullptr : candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))];
}

std::optional<GridList> EliminateRule::GetCanGenerateGrids(int count) const {
    GridList candidates;
    // An empty cell qualifies if it can bear a piece; an occupied one also needs a piece that is
    // able to match.
    for (const auto& grid : Grids())
        if (const auto piece = grid->GetMatchItem(); grid->CanBorn() && (!piece || piece->EnableMatch()))
            candidates.push_back(grid);
    // This check keeps the loop below from drawing on an empty list. A count of zero gives an
    // empty list, not nullopt.
    if (std::ssize(candidates) < count)
        return std::nullopt;

    GridList chosen;
    while (std::ssize(chosen) < count)
        chosen.push_back(TakeAt(candidates, engine::Random::Range(0, static_cast<int>(candidates.size()))));
    return chosen;
}

int EliminateRule::CountGridsPropBonus() const {
    int worth = 0;
    for (const auto& grid : Grids()) {
        const ItemHandle piece = grid->GetMatchItem();
        if (!piece || piece->IsDying() || !IsPropType(piece->GetItemType()))
            continue;
        const Kind special = ReturnUnifiedType(piece->GetItemType());
        // Coloured forms were unified above, so they weigh the same as plain ones. One missile,
        // two bombs and a colour ball make 1 + 4 + 2 = 7.
        worth += special == Kind::Bomb || special == Kind::Exchange ? 2 : 1;
    }
    return worth;
}

} // namespace EliminateModule
