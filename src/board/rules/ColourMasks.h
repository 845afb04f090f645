#pragma once

#include "board/model/BoardMatrix.h"
#include "board/rules/Shape.h"

namespace EliminateModule {

// For each of the six colours, the cells whose piece can match as that colour right now.
class ColourMasks {
public:
    explicit ColourMasks(const GridMatrix& grids);

    const CellMask& operator[](EliminateItemType colour) const { return masks[colour - EliminateItemType::Match1]; }

private:
    std::array<CellMask, MATCH_COLOURS.size()> masks;
};

} // namespace EliminateModule
