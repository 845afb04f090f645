/*
 * Gives tests a board whose driver stands still, so that they can call rules and reactions one at
 * a time and look at the result. Level data is drawn first, optionally given walls and
 * controllers, and then handed to Stage. After a reaction, the board can be read back as a drawing
 * or searched for things that it left behind. The helpers work on the one current driver, so those
 * that read or change cells need a loaded board.
 */
#include "support/board/StagedBoardTest.h"

#include "engine/core/Error.h"
#include "engine/core/Strings.h"

namespace EliminateModule::test {

using namespace engine;

void StagedBoardTest::Stage(const EliminateLevelData& level) {
    if (const auto state = Load(level); state != LoadingState::OK)
        throw Error("the level did not load: {}", EnumName(state));
    // The driver stops before the prompt is skipped, so that skipping it can't give the board a
    // chance to fall or match.
    Driver().SetEnabled(false);
    SkipPrompt();
}

void StagedBoardTest::Resume() {
    Driver().SetEnabled(true);
    Settle();
}

// Empties the cells and fills them from the drawing, on the same board. Just the items are taken
// over: targets, walls and controllers stay as they were staged. A cell drawn with items must
// exist on the board.
void StagedBoardTest::Dress(const Drawing& drawing) {
    for (const auto& grid : Driver().GetCurrentGrids())
        for (const auto& item : EliminateGrid::Slots(grid->GetAllItems()))
            if (grid->RemoveItem(item, true))
                Driver().ReleaseItemInstance(item->Owner(), item->Traits().itemType);
    const auto level = Still(drawing);
    for (const auto& cell : level.pages.front().grids)
        for (const auto& item : cell.items)
            Cell(cell.Place())->SetUpItem(EliminateItem::Take(Driver(), item.itemType));
}

EliminateLevelData StagedBoardTest::Still(const Drawing& drawing, std::vector<EliminateTargetData> targets) {
    return DrawLevel(drawing, {.targets = std::move(targets), .spawners = false});
}

Drawing StagedBoardTest::Rocks(const Placings& others) {
    Drawing drawing;
    // A drawing starts with the top row, which has the greatest h. With a height of 9, h 8 becomes
    // row 0 and h 0 becomes row 8.
    for (int h = EliminateConst::MAX_GRID_HEIGHT - 1; h >= 0; --h) {
        std::vector<std::string> row(EliminateConst::MAX_GRID_WIDTH, "HardStone1");
        // The last of several placings for one cell wins. A place's w must lie within the board's
        // width, since it indexes the row unchecked.
        for (const auto& [place, words] : others)
            if (place.h == h)
                row[place.w] = words;
        drawing.push_back(Join(row, " "));
    }
    return drawing;
}

Drawing StagedBoardTest::Crater() {
    // Places without a cell on the current page keep the '#'.
    Drawing drawing(EliminateConst::MAX_GRID_HEIGHT, std::string(EliminateConst::MAX_GRID_WIDTH, '#'));
    for (const auto& grid : Driver().GetCurrentGrids()) {
        const Kind kind = KindAt(grid->Place());
        drawing[drawing.size() - 1 - grid->hIndex][grid->wIndex] = kind == Kind::HardStone1 ? 'o'
                                                                   : kind == Kind::None     ? '.'
                                                                                            : '?';
    }
    return drawing;
}

void StagedBoardTest::AddWall(EliminateLevelData& level, GridPlace place, Side side) {
    const GridPlace next = place + StepOf(side);
    // The wall is recorded in this cell alone, along with the places on both sides of it. A second
    // wall on the same side replaces the first.
    CellData(level, place).clapBoards[Index(side)] = {side, place.h, place.w, next.h, next.w};
}

// The controller sits at the first part, so there must be at least one. Finish with the returned
// reference before adding another controller, which may move this one.
EliminateItemData& StagedBoardTest::AddController(EliminateLevelData& level, Kind kind, Kind partKind,
                                                  const std::vector<GridPlace>& parts) {
    auto& controller = level.pages.front().itemControllers.emplace_back();
    controller = {.itemType = kind, .gridH = parts.front().h, .gridW = parts.front().w};
    for (const auto place : parts)
        controller.itemListeners.push_back({.itemType = partKind, .gridH = place.h, .gridW = place.w});
    return controller;
}

int StagedBoardTest::Showing(std::string_view effect) {
    return std::ranges::count_if(Find("effects").Children(),
                                 [&](ObjectHandle object) { return object->IsActive() && object->Name() == effect; });
}

// An empty string means that nothing was found, so a test can compare with "" and gets the full
// list when it fails.
std::string StagedBoardTest::Leftovers() {
    std::string found;
    for (const auto& grid : Driver().GetCurrentGrids()) {
        if (grid->IsFallLocked() || grid->IsMissleLock())
            found += Format("the cell at {}, {} is locked\n", grid->hIndex, grid->wIndex);
        for (const auto& item : grid->GetAllItems())
            if (item && item->IsItemBusy())
                found += Format("{} at {}, {} is busy\n", EnumName(item->GetItemType()), grid->hIndex, grid->wIndex);
    }
    // Looks from the scene back to the model: an item that is still active, but is not what its
    // cell holds in that layer, was taken out or replaced without its object being put away.
    for (const auto& item : Find("grids").GetAllInChildren<EliminateItem>())
        if (item->Owner().IsActive() && !item->IsController() &&
            item->GetContainGrid()->GetItemInLayer(item->GetItemLayer()) != item)
            found += Format("{} is in no slot\n", item->Owner().Path());
    for (const auto& effect : Find("effects").Children())
        // The magic meter glows all the time.
        if (effect->IsActive() && !effect->Name().starts_with("effect_energy"))
            found += Format("{} is still showing\n", effect->Name());
    return found;
}

std::vector<GridPlace> PlacesOf(const GridList& grids) {
    std::vector<GridPlace> places;
    for (const auto& grid : grids)
        places.push_back(grid->Place());
    return places;
}

} // namespace EliminateModule::test
