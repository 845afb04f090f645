// What stands on the sides of the editor's cells: spawners, exits, portals and walls.
#include "tools/editor/EliminateLevelEditorLogicer.h"

namespace EliminateModule {

using Editor = EliminateLevelEditorLogicer;

// Puts spawners, exits, portals and walls on cells and takes them off again. Spawners and exits
// share the templates here, with SideKind naming the palette, the cell's records and its indexes.
// A cell's side holds the palette's own pointer, so a change to an entry shows in the cells that
// use it. Portals are held one per cell, and walls have no palette. Removing an entry sets its
// direction to None and keeps it in the list, so the indexes of later entries stay valid.
template <class Record>
void Editor::PutSide(SideKind<Record> kind, int h, int w, int index) {
    if (IsGridDataNull(h, w))
        return;
    const int side = Index(kind.palette.at(index)->direction);
    (EditCell(h, w).*kind.records).at(side) = kind.palette[index];
    (indexes[h][w].*kind.indexes)[side] = index;
}

// The entry's own direction picks the side. If that side holds entry 2, choosing 2 takes it off,
// while choosing 3 replaces it. Taking it off gives the cell a new record, because clearing the
// shared one would change the entry and the other cells that use it.
template <class Record>
void Editor::ToggleSide(SideKind<Record> kind, int h, int w, int index) {
    const int side = Index(kind.palette.at(index)->direction);
    int& held = (indexes.at(h).at(w).*kind.indexes).at(side);
    if (held != index)
        return PutSide(kind, h, w, index);
    (EditCell(h, w).*kind.records)[side] = std::make_shared<Record>();
    held = -1;
}

template <class Record>
void Editor::RemoveSide(SideKind<Record> kind, int index) {
    EditLevel();
    kind.palette.at(index)->direction = Direction::None;
    // Goes over the full matrix, since an index is reset even where there is no cell; only the
    // record needs one.
    for (int h = 0; h < GridH(); ++h) {
        for (int w = 0; w < GridW(); ++w) {
            for (const Direction side : GRID_DIRECTIONS) {
                int& held = (indexes[h][w].*kind.indexes)[Index(side)];
                if (held != index)
                    continue;
                held = -1;
                if (EliminateGridData* cell = GetGridData(h, w))
                    (cell->*kind.records)[Index(side)] = std::make_shared<Record>();
            }
        }
    }
}

void Editor::AddSpawner() {
    EditLevel();
    spawners.push_back(std::make_shared<EliminateSpawnData>());
    spawners.back()->direction = Direction::Down;
}

void Editor::SetSpawner(int spawnClickedIndex, EliminateSpawnData newSpawnData) {
    EditLevel();
    // Assigns into the existing record and keeps the pointer, so cells that hold this spawner see
    // the new values.
    GetSpawner(spawnClickedIndex) = std::move(newSpawnData);
}

// Appends a copy of the entry with breakTripple set. The source entry and the cells that use it
// don't change.
void Editor::SetSpawner(int spawnClickedIndex) {
    EliminateSpawnData copy = GetSpawner(spawnClickedIndex);
    copy.breakTripple = true;
    AddSpawner();
    *spawners.back() = std::move(copy);
}

void Editor::SetGridSpawner(int h, int w, int spawnClickedIndex) {
    PutSide(SpawnerSides(), h, w, spawnClickedIndex);
}
void Editor::SetClickedSpawnOrNull(int h, int w, int spawnClickedIndex) {
    ToggleSide(SpawnerSides(), h, w, spawnClickedIndex);
}
void Editor::RemoveSpawner(int removeSelectedIndex) {
    RemoveSide(SpawnerSides(), removeSelectedIndex);
}

void Editor::AddExit() {
    EditLevel();
    exits.push_back(std::make_shared<EliminateExitData>());
    exits.back()->direction = Direction::Down;
}

// Like SetSpawner, this writes through the pointer and so reaches the cells that hold the exit. An
// index off the list throws.
void Editor::SetExit(int exitClickedIndex, EliminateExitData newExitData) {
    EditLevel();
    *exits.at(exitClickedIndex) = std::move(newExitData);
}

void Editor::SetExit(int h, int w, int exitClickedIndex) {
    PutSide(ExitSides(), h, w, exitClickedIndex);
}
void Editor::SetClickedExitOrNull(int h, int w, int exitClickedIndex) {
    ToggleSide(ExitSides(), h, w, exitClickedIndex);
}
void Editor::RemoveExit(int removeSelectedIndex) {
    RemoveSide(ExitSides(), removeSelectedIndex);
}

void Editor::AddPortal() {
    std::optional<GridPlace> chosen;
    // Finds the highest row that has a cell without a portal. The strict comparison keeps the
    // first such cell within the row.
    for (const GridPlace place : Places())
        if (Cell(place.h, place.w).portal->direction == Direction::None && (!chosen || place.h > chosen->h))
            chosen = place;
    if (!chosen)
        return;
    EliminateGridData& cell = EditCell(chosen->h, chosen->w);
    // The new portal leads to its own cell until SetOutPortal gives it another exit.
    cell.portal = std::make_shared<EliminatePortalData>(
        EliminatePortalData{cell.direction, cell.direction, chosen->h, chosen->w});
    indexes[chosen->h][chosen->w].portal = PortalCount();
    portals.push_back(cell.portal);
}

// If the portal isn't on the board, the result has an empty record and the place -1, -1, so the
// data pointer is never null.
Editor::PlacedPortal Editor::GetPortalDataAndCoord(int portalClickedIndex) const {
    PlacedPortal found{std::make_shared<EliminatePortalData>(), -1, -1};
    // A cell that was replaced keeps its index but not its portal.
    for (const auto [h, w] : Places())
        if (indexes[h][w].portal == portalClickedIndex && Cell(h, w).portal->direction != Direction::None)
            found = {Cell(h, w).portal, h, w};
    return found;
}

void Editor::SetInPortal(int h, int w, int portalClickedIndex, const PlacedPortal& portal) {
    EliminateGridData& cell = EditCell(h, w);
    // A cell that already has a portal is left as it is, and the portal being moved stays where it
    // was.
    if (cell.portal->direction != Direction::None)
        return;
    if (EliminateGridData* old = GetGridData(portal.inh, portal.inw)) {
        // The old cell gets a new empty record. Clearing the existing one would wipe the portal
        // being moved, as portal.data points to it.
        old->portal = std::make_shared<EliminatePortalData>();
        indexes[portal.inh][portal.inw].portal = -1;
    }
    cell.portal = portal.data;
    cell.portal->direction = cell.direction;
    indexes[h][w].portal = portalClickedIndex;
}

// Changes only the exit end: the portal's own cell and direction stay the same.
void Editor::SetOutPortal(int h, int w, EliminatePortalData& portalData) {
    portalData.outDirection = EditCell(h, w).direction;
    portalData.outterGridH = h;
    portalData.outterGridW = w;
}

void Editor::RemovePortal(int removeSelectedIndex) {
    for (const auto [h, w] : Places()) {
        if (indexes[h][w].portal == removeSelectedIndex) {
            EditCell(h, w).portal->direction = Direction::None;
            indexes[h][w].portal = -1;
        }
    }
    // Done outside the loop so that an entry that stands on no cell is marked as removed too.
    GetPortal(removeSelectedIndex).direction = Direction::None;
}

EliminateGridDirection Editor::GetClapBoardDirection(int h, int w, Direction side) const {
    return Cell(h, w).clapBoards.at(Index(side)).direction;
}

void Editor::SetClapBoardDirection(int h, int w, Direction side) {
    const GridPlace next = GridPlace{h, w} + StepOf(side);
    // The record names both cells the wall stands between, this one and its neighbour on that
    // side.
    EditCell(h, w).clapBoards.at(Index(side)) = {side, h, w, next.h, next.w};
}

void Editor::SetClapBoardDirectionNone(int h, int w, Direction side) {
    // Only the direction is reset and the coordinates remain, so it is the direction that tells
    // whether there is a wall.
    EditCell(h, w).clapBoards.at(Index(side)).direction = Direction::None;
}

} // namespace EliminateModule
