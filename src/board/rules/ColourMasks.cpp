/*
 * Sorts the cells whose pieces can match into one mask per colour; the masks are filled once, so
 * later board changes do not reach them.
 */
#include "board/rules/ColourMasks.h"

#include "board/model/cells/EliminateGrid.h"
#include "board/model/items/EliminateItem.h"

namespace EliminateModule {

ColourMasks::ColourMasks(const GridMatrix& grids) {
    for (const auto& grid : grids)
        if (grid->CanMatch())
            if (const auto colour = grid->GetMatchItem()->GetMatchItemType(); IsColour(colour))
                masks[colour - EliminateItemType::Match1].Add(grid->Place());
}

} // namespace EliminateModule
