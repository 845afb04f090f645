#pragma once

#include "board/model/BoardHandles.h"
#include "board/model/level/EliminateConst.h"
#include "board/model/level/EliminateEnums.h"

#include <algorithm>

namespace EliminateModule {

// A handle for some of the places of a page. Asking for a place off the page is fine and gives none. A loop over the
// matrix visits only the filled places, row by row from the bottom and from the left within a row.
template <class Entry>
class BoardMatrix {
public:
    BoardMatrix() = default;
    BoardMatrix(int height, int width) : height(height), width(width), places(height * width) {}

    int Height() const { return height; }
    int Width() const { return width; }
    bool Contains(GridPlace place) const { return place.h >= 0 && place.h < height && place.w >= 0 && place.w < width; }

    Entry At(GridPlace place) const { return Contains(place) ? places[place.h * width + place.w] : Entry(); }
    Entry At(int h, int w) const { return At({h, w}); }

    // Does nothing for a place off the page.
    void Set(GridPlace place, Entry entry) {
        if (!Contains(place))
            return;
        places[place.h * width + place.w] = entry;
        filled = places;
        std::erase_if(filled, [](const Entry& other) { return !other; });
    }

    auto begin() const { return filled.begin(); }
    auto end() const { return filled.end(); }

private:
    int height = 0;
    int width = 0;
    std::vector<Entry> places;
    std::vector<Entry> filled;
};

using GridMatrix = BoardMatrix<GridHandle>;
using CollectorMatrix = BoardMatrix<ItemHandle>;

} // namespace EliminateModule
