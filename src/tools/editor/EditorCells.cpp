// The editor's cells, and the links along which items fall from one to the next.
#include "board/model/level/EliminateConst.h"
#include "engine/core/Error.h"
#include "tools/editor/EliminateLevelEditorLogicer.h"

#include <algorithm>
#include <utility>

namespace EliminateModule {

namespace {

using Editor = EliminateLevelEditorLogicer;

// For each direction, where an item can move to.
constexpr std::array<std::array<GridPlace, 3>, 4> FallSteps{{
    {{{1, -1}, {1, 0}, {1, 1}}},
    {{{-1, -1}, {-1, 0}, {-1, 1}}},
    {{{-1, -1}, {0, -1}, {1, -1}}},
    {{{-1, 1}, {0, 1}, {1, 1}}},
}};

// Returns the slot whose row and column both match, or -1. Searching for NoLink finds the first
// free slot.
int FindLink(const EliminateGridData& cell, EliminateGridDirection direction, GridPlace place) {
    for (int slot = 0; slot < 3; ++slot)
        if (cell.nextGridsH[Index(direction)].nexts[slot] == place.h &&
            cell.nextGridsW[Index(direction)].nexts[slot] == place.w)
            return slot;
    return -1;
}

// Does nothing when there is no link to `from`.
void ReplaceLink(EliminateGridData& cell, EliminateGridDirection direction, GridPlace from, GridPlace to) {
    // Changes only the first match. With NoLink as `from` it fills a free slot, and when all three
    // are taken the new link is dropped.
    if (const int slot = FindLink(cell, direction, from); slot >= 0) {
        cell.nextGridsH[Index(direction)].nexts[slot] = to.h;
        cell.nextGridsW[Index(direction)].nexts[slot] = to.w;
    }
}

// Marks a free slot. Its negative row is also what IsGridExisFallDirection relies on to tell free
// slots from links.
constexpr GridPlace NoLink{-1, -1};

} // namespace

EliminateLevelData& Editor::EditLevel() {
    // Editing is possible only between loading a page and flushing it; outside that span this
    // throws before anything is changed.
    if (flushed || pageIndex < 0)
        throw engine::Error("the sub-level must be loaded before it is edited");
    return levelData;
}

const EliminateGridData& Editor::Cell(int h, int w) const {
    if (IsGridDataNull(h, w))
        throw engine::Error("there is no cell at row {}, column {}", h, w);
    return *gridsData[h][w];
}

EliminateGridData& Editor::EditCell(int h, int w) {
    // This call and the next are made for their checks: each throws, so the dereference below is
    // reached only for an existing cell on an editable page.
    EditLevel();
    Cell(h, w);
    return *gridsData[h][w];
}

// Returns a copy of the coordinates, row by row, so callers can alter cells while they loop over
// it.
std::vector<GridPlace> Editor::Places() const {
    std::vector<GridPlace> places;
    for (int h = 0; h < GridH(); ++h)
        for (int w = 0; w < GridW(); ++w)
            if (gridsData[h][w])
                places.push_back({h, w});
    return places;
}

// The place is the corner with the highest row and the lowest column. A block of height 2 and
// width 3 at row 5, column 1 needs cells in rows 5 and 4, columns 1 to 3.
bool Editor::HasBlock(int h, int w, BlockSize size) const {
    for (int down = 0; down < size.height; ++down)
        for (int right = 0; right < size.width; ++right)
            if (IsGridDataNull(h - down, w + right))
                return false;
    return true;
}

void Editor::ResetMatrix(int rows, int columns) {
    // Drops all cells; the indexes are rebuilt with them so that both grids keep the same size.
    gridsData.assign(rows, Matrix::value_type(columns));
    indexes.assign(rows, std::vector<Indexes>(columns));
}

void Editor::CreateGridsDataIfNeed() {
    if (gridsData.empty())
        ResetMatrix(EliminateConst::MAX_GRID_HEIGHT, EliminateConst::MAX_GRID_WIDTH);
}

void Editor::NewOneGrid(int h, int w) {
    EditLevel();
    // The cell must exist before its items are filled in, because EditCell throws on an empty
    // place. The at() calls throw for a place outside the grid.
    gridsData.at(h).at(w) = EliminateGridData{.wIndex = w, .hIndex = h};
    InitGridItemsData(h, w);
    AddConnectToNeighbors(h, w);
}

void Editor::SetGridDataNull(int h, int w) {
    EditLevel();
    // Each item slot holds an index into normalItemCounts, or -1. The exchange clears the slot and
    // lowers that entry's count, so a removed cell is no longer counted and can't be subtracted
    // twice.
    for (int& index : indexes.at(h).at(w).item)
        if (const int entry = std::exchange(index, -1); entry >= 0)
            --normalItemCounts[entry];
    gridsData[h][w].reset();
    RemoveConnectFromNeighbors(h, w);
}

void Editor::InitGridItemsData(int h, int w) {
    EditCell(h, w).items.assign(SlotCount, EmptyItem());
}

void Editor::SetFallOneDirectionAllGrids(Direction direction) {
    for (const auto [h, w] : Places())
        SetOneGridOneDirectionNextGrids(h, w, direction);
}

// Clears the direction first, since links are written only into free slots. Missing neighbours are
// skipped without leaving a gap: for the first direction, a cell at row 2, column 0 gets (3, 0) in
// slot 0 and (3, 1) in slot 1.
void Editor::SetOneGridOneDirectionNextGrids(int h, int w, Direction direction) {
    SetGridFallNoDirection(h, w, direction);
    for (const GridPlace step : FallSteps[Index(direction)])
        if (IsGridDataNotNull(h + step.h, w + step.w))
            ReplaceLink(EditCell(h, w), direction, NoLink, GridPlace{h, w} + step);
}

void Editor::SetGridFallNoDirection(int h, int w, Direction direction) {
    EditCell(h, w).nextGridsH.at(Index(direction)) = {};
    EditCell(h, w).nextGridsW.at(Index(direction)) = {};
}

bool Editor::IsGridExisFallDirection(int h, int w, Direction direction) const {
    // None has to be ruled out before it is used as an index. One link is enough for the direction
    // to count.
    return direction != Direction::None &&
           std::ranges::any_of(Cell(h, w).nextGridsH[Index(direction)].nexts, [](int row) { return row >= 0; });
}

// Walks the steps backwards to find the cells that could drop into this one. Only a cell that
// already has a link in that direction gets another, so a cell set to no direction stays that way.
// The FindLink test prevents a double link when an existing cell is created anew.
void Editor::AddConnectToNeighbors(int h, int w) {
    const GridPlace place{h, w};
    for (const Direction direction : GRID_DIRECTIONS) {
        for (const GridPlace step : FallSteps[Index(direction)]) {
            EliminateGridData* from = GetGridData(h - step.h, w - step.w);
            if (from && IsGridExisFallDirection(from->hIndex, from->wIndex, direction) &&
                FindLink(*from, direction, place) < 0)
                ReplaceLink(*from, direction, NoLink, place);
        }
    }
}

void Editor::RemoveConnectFromNeighbors(int h, int w) {
    for (int row = h - 1; row <= h + 1; ++row)
        for (int column = w - 1; column <= w + 1; ++column)
            if (EliminateGridData* neighbour = GetGridData(row, column))
                for (const Direction direction : GRID_DIRECTIONS)
                    while (FindLink(*neighbour, direction, {h, w}) >= 0)
                        ReplaceLink(*neighbour, direction, {h, w}, NoLink);
}

} // namespace EliminateModule
