#pragma once

#include "board/model/level/EliminateConst.h"
#include "board/model/level/EliminateEnums.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>

namespace EliminateModule {

// A few cells in a fixed arrangement, written as a picture: rows from the top, parted by '/'. 'o' is one of the cells
// and '.' is not. 'B' (where a special piece is born) and 'F' (the piece to move) are the marked one among them. 'T'
// is not one of them, but the place that the marked piece moves to. Offsets count from the picture's lower left.
class Shape {
public:
    constexpr Shape(const char* picture) {
        GridPlace place;
        // Read backwards by rows, so that the cells come out from the bottom up.
        for (std::string_view rest = picture; !rest.empty(); ++place.h) {
            const auto slash = rest.rfind('/');
            const auto row = slash == rest.npos ? rest : rest.substr(slash + 1);
            for (place.w = 0; place.w < std::ssize(row); ++place.w)
                Add(row[place.w], place);
            rest = rest.substr(0, slash == rest.npos ? 0 : slash);
        }
    }

    // From the bottom row up, and from the left within a row.
    constexpr std::span<const GridPlace> Cells() const { return {cells, cellCount}; }

    std::optional<GridPlace> marked;
    GridPlace target;

private:
    friend class CellMask;

    constexpr void Add(char symbol, GridPlace place) {
        if (symbol == 'T')
            target = place;
        else if (symbol != '.')
            cells[cellCount++] = place;
        if (symbol == 'B' || symbol == 'F')
            marked = place;
    }

    GridPlace cells[7];
    std::size_t cellCount = 0;
};

// A set of places on the board, one bit each, in which a shape is tried on a whole row of anchors at once.
class CellMask {
public:
    static constexpr int ROWS = EliminateConst::MAX_GRID_HEIGHT;

    void Add(GridPlace place) { rows[place.h] |= 1u << place.w; }
    void Remove(GridPlace place) { rows[place.h] &= ~(1u << place.w); }
    bool Contains(GridPlace place) const {
        return place.h >= 0 && place.h < ROWS && place.w >= 0 && (rows[place.h] >> place.w & 1);
    }

    // Bit w is set when all cells of the shape are in the set with its lower left at (h, w).
    unsigned Anchors(const Shape& shape, int h) const {
        unsigned anchors = ~0u;
        for (std::size_t i = 0; anchors != 0 && i < shape.cellCount; ++i)
            anchors &= rows[h + shape.cells[i].h] >> shape.cells[i].w;
        return anchors;
    }

private:
    // With empty rows above the board for the tallest shape to stick out into.
    unsigned rows[ROWS + 4] = {};
};

} // namespace EliminateModule
