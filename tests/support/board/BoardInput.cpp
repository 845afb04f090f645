/*
 * Turns cells, HUD objects and boosters into screen points for Tap and Drag, and checks a resting
 * board for states it shouldn't be left in. Cell positions are asked of the driver and its main
 * camera at the moment of the gesture, so the board must be set up. The check goes cell by cell
 * for items out of place and holes left open, tallies the items it meets, and then compares that
 * tally with the driver's own counts.
 */
#include "support/board/BoardInput.h"

#include "board/model/cells/EliminateGrid.h"
#include "board/model/items/EliminateItem.h"
#include "board/play/Eliminate.h"
#include "board/play/EliminateManager.h"
#include "board/presentation/hud/EliminateGamingUI.h"
#include "board/rules/EliminateRule.h"
#include "engine/core/Format.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "support/EngineTest.h"

#include <map>

namespace EliminateModule::test {

using namespace engine;
using namespace engine::test;

namespace {

EliminateManager& Driver() {
    return *Eliminate::instance().Manager();
}

// Whether anything could ever come straight into it, which keeps pieces from sliding in from the side.
bool IsFedStraight(const EliminateGrid& hole) {
    // Three feeders count: a spawner in the cell itself, a portal that comes out in it, or a cell
    // whose straight way leads there. A frozen source feeds nothing. Whether the source holds a
    // piece at the moment doesn't matter.
    return hole.ExistSpawner() || std::ranges::any_of(Driver().GetCurrentGrids(), [&](const GridHandle& grid) {
               const auto portal = grid->ExistPortal();
               return !grid->IsFallFreezed() && ((portal && portal->outterGrid == &hole) ||
                                                 std::ranges::any_of(grid->GetNextGrids(), [&](const auto& next) {
                                                     return next.isStraight && next.grid == &hole;
                                                 }));
           });
}

std::string FaultsOf(const EliminateGrid& grid) {
    std::string faults;
    const auto add = [&](std::string_view what) { faults += Format("({}, {}): {}\n", grid.hIndex, grid.wIndex, what); };
    for (const auto& item : grid.GetAllItems()) {
        if (item && item->IsItemBusy())
            add(Format("{} is busy", EnumName(item->GetItemType())));
        if (item && item->GetContainGrid() != &grid)
            add(Format("{} belongs to another cell", EnumName(item->GetItemType())));
    }
    // Only a piece that can fall has to lie on its cell and have nowhere to go. For other cells
    // the item faults above are all there is to report.
    const auto piece = grid.GetMatchItem();
    if (!piece || !piece->EnableFall())
        return faults;
    if (Distance(piece->Position(), grid.Position()) > 0.01f)
        add("the piece is away from its cell");
    // A sideways way counts only when nothing feeds the hole straight. If a cell that is empty now
    // could feed it, the hole may stay open and the piece beside it is still at rest.
    for (const auto& next : grid.GetNextGrids())
        if (!grid.IsFallFreezed() && next.grid->CanFallTo(EliminateLayer::Middle) &&
            (next.isStraight || !IsFedStraight(*next.grid)))
            add("the piece could fall");
    if (const auto portal = grid.ExistPortal();
        portal && !grid.IsFallFreezed() && portal->outterGrid->CanFallTo(EliminateLayer::Middle))
        add("the piece could enter its portal");
    return faults;
}

} // namespace

Vec2 ScreenPointOf(GridPlace place) {
    return Driver().mainCamera->WorldToScreenPoint(Driver().GetGridPosition(place.h, place.w));
}

void TapCell(GridPlace place) {
    Tap(ScreenPointOf(place));
}

// The point is taken once, so both taps land on the same pixel even if the view moves between
// them.
void DoubleTapCell(GridPlace place) {
    const Vec2 point = ScreenPointOf(place);
    Tap(point);
    Tap(point);
}

void DragCell(GridPlace from, GridPlace to) {
    Drag(ScreenPointOf(from), ScreenPointOf(to));
}

void TapObject(const Object& object) {
    Tap(Canvas::ScreenCenterOf(object));
}

void TapBooster(PropType booster) {
    Tap(Driver().GamingUI().GetPropScreenPosition(booster).ScreenPosition());
}

std::string FindFaultsOfBoard() {
    std::string faults;
    std::map<EliminateItemType, int> counts;
    for (const auto& grid : Driver().GetCurrentGrids()) {
        faults += FaultsOf(*grid);
        for (const auto& item : grid->GetAllItems())
            if (item)
                ++counts[item->Traits().itemType];
    }
    if (!Driver().Rules().MatchSynthetic().empty())
        faults += "a match is standing\n";
    // Walls, filth and the controllers of multi-cell items are counted too, but stand in no cell.
    for (const auto colour : MATCH_COLOURS)
        counts.try_emplace(colour, 0);
    // Only kinds found in a cell and the match colours are compared. A colour with none left was
    // entered as 0, so if the driver still counts 2 of it, the fault reads 2 counted, but 0 there.
    for (const auto& [kind, count] : counts)
        if (Driver().GetItemCount(kind) != count)
            faults +=
                Format("{} {} are counted, but there are {}\n", Driver().GetItemCount(kind), EnumName(kind), count);
    return faults;
}

} // namespace EliminateModule::test
