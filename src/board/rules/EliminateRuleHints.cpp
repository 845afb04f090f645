// The search for a move, and the reshuffle that makes one when there is none.
#include "board/model/BoardRoutines.h"
#include "board/model/cells/EliminateGrid.h"
#include "board/model/items/EliminateItem.h"
#include "board/play/EliminateManager.h"
#include "board/rules/ColourMasks.h"
#include "board/rules/EliminateRule.h"
#include "board/rules/HintShapes.h"
#include "board/rules/reactions/ReactionRanges.h"
#include "engine/core/Log.h"

#include <bit>

namespace EliminateModule {
namespace {

// The null tests must come first, because IsStoppedByClapboard dereferences both cells.
bool CanSwap(GridHandle from, GridHandle to) {
    return from && to && from->CanSwitch() && to->CanSwitch() && !EliminateRule::IsStoppedByClapboard(from, to);
}

// The lowest, then leftmost, anchor at which the shape lies in the mask and `accepts` agrees.
template <class Test>
std::optional<GridPlace> FindAnchor(const CellMask& mask, const Shape& shape, Test accepts) {
    // Each step clears the lowest set bit, so 0b10100 tries column 2 and then column 4.
    for (int h = 0; h < CellMask::ROWS; ++h)
        for (unsigned anchors = mask.Anchors(shape, h); anchors != 0; anchors &= anchors - 1)
            if (const GridPlace anchor{h, std::countr_zero(anchors)}; accepts(anchor))
                return anchor;
    return std::nullopt;
}

// Three of the movable cells that are one swap away from a line when they hold the same colour; none without room.
GridList FindRefreshGridSlots(const GridMatrix& grids, const CellMask& movable) {
    for (int h = 0; h < grids.Height(); ++h) {
        for (int w = 0; w < grids.Width(); ++w) {
            const GridPlace anchor{h, w};
            for (const auto& shape : LINE_OF_THREE_HINTS) {
                // Bit w says whether the three pieces fit at this anchor. The target is no part of
                // the shape's cells, yet it must be movable too, since the swap goes through it.
                // Testing it before the wall also ensures that the cell exists when it is
                // dereferenced.
                if (!(movable.Anchors(shape, h) >> w & 1) || !movable.Contains(anchor + shape.target) ||
                    EliminateRule::IsStoppedByClapboard(grids.At(anchor + *shape.marked),
                                                        grids.At(anchor + shape.target)))
                    continue;
                GridList slots;
                for (const auto offset : shape.Cells())
                    slots.push_back(grids.At(anchor + offset));
                return slots;
            }
        }
    }
    return {};
}

using PiecesByColour = std::array<ItemList, MATCH_COLOURS.size()>;

// The uncovered plain pieces; within a row from the right. A dyed sack has a colour's kind, but is no piece.
PiecesByColour RefreshablePieces(const GridMatrix& grids) {
    PiecesByColour pieces;
    for (int h = 0; h < grids.Height(); ++h) {
        for (int w = grids.Width() - 1; w >= 0; --w) {
            const GridHandle grid = grids.At(h, w);
            const ItemHandle piece = grid && !grid->GetTopCoverItem() ? grid->GetMatchItem() : nullptr;
            if (piece && IsColour(piece->GetItemType()) && piece->EnableMatch())
                pieces[piece->GetItemType() - EliminateItemType::Match1].push_back(piece);
        }
    }
    return pieces;
}

// The first colour with enough pieces; failing that a random one, made up with new, hidden pieces.
ItemList& PiecesForSlots(PiecesByColour& pieces, std::size_t needed, EliminateManager& manager) {
    for (auto& ofColour : pieces)
        if (ofColour.size() >= needed)
            return ofColour;
    // With two pieces of the chosen colour and three needed, one new piece is taken. The list then
    // holds exactly the number needed, so each new piece ends up in a slot.
    const int colour = ChooseIndex(pieces.size());
    while (pieces[colour].size() < needed) {
        const ItemHandle piece = pieces[colour].emplace_back(EliminateItem::Take(manager, MATCH_COLOURS[colour]));
        // Without a parent cell the piece counts as new in the list of moves.
        piece->JustSetParentGrid(nullptr);
        piece->Owner().SetActive(false);
    }
    // Returned by reference, so that pieces taken for the slots also vanish from the caller's
    // collection and are not dealt out twice.
    return pieces[colour];
}

ItemList Flatten(const PiecesByColour& pieces) {
    ItemList all;
    for (const auto& ofColour : pieces)
        all.insert(all.end(), ofColour.begin(), ofColour.end());
    return all;
}

} // namespace

std::optional<EliminateHintInfo> EliminateRule::FindMostHint() const {
    const auto hint = FindMatchHint();
    return hint ? hint : FindPropHint();
}

std::optional<EliminateHintInfo> EliminateRule::FindMatchHint() const {
    const GridMatrix& grids = Grids();
    const ColourMasks masks(grids);
    // Shapes form the outer loop, so a better shape in any colour beats a lesser one in an earlier
    // colour.
    for (const auto& shape : HINT_SHAPES) {
        // The mask vouches only for the matching pieces. The target may hold a piece of another
        // colour, but it has to be able to swap.
        const auto isLegal = [&](GridPlace anchor) {
            return CanSwap(grids.At(anchor + *shape.marked), grids.At(anchor + shape.target));
        };
        for (const Kind colour : MATCH_COLOURS) {
            const auto anchor = FindAnchor(masks[colour], shape, isLegal);
            if (!anchor)
                continue;
            EliminateHintInfo hint{true, grids.At(*anchor + *shape.marked), grids.At(*anchor + shape.target)};
            for (const auto offset : shape.Cells())
                if (offset != shape.marked)
                    hint.otherGrids.push_back(grids.At(*anchor + offset));
            return hint;
        }
    }
    return std::nullopt;
}

// Takes the first usable special piece in board order and does not compare their worth.
std::optional<EliminateHintInfo> EliminateRule::FindPropHint() const {
    for (const auto& grid : Grids()) {
        const ItemHandle piece = grid->GetMatchItem();
        if (!piece || grid->GetTopCoverItem() || !IsPropType(piece->GetItemType()))
            continue;
        // A double tap on a lone colour ball does nothing, so a ball is suggested only together
        // with a partner. For the other kinds isMatch stays false, which marks the hint as a tap.
        if (piece->GetItemType() != Kind::Exchange) {
            if (grid->CanDoubleTap())
                return EliminateHintInfo{false, grid};
            continue;
        }
        // Only a swap that the player can make: both cells move, and no wall stands between them.
        for (const auto side : REACTION_SIDES) {
            const GridHandle partner = grid->GetNeiberByDirection(side);
            // CanSwap rejects a missing neighbour before the partner is dereferenced. Another
            // colour ball is accepted as well, whether or not it can match.
            if (CanSwap(grid, partner) &&
                (partner->CanMatch() || partner->GetMatchItem()->GetItemType() == Kind::Exchange))
                return EliminateHintInfo{true, grid, partner};
        }
    }
    return std::nullopt;
}

// Only the walls of fromG are asked, in the direction of toG. Both cells must exist.
bool EliminateRule::IsStoppedByClapboard(GridHandle fromG, GridHandle toG) {
    return fromG->ExistClapBoard(DirectionOf(toG->Place() - fromG->Place()));
}

// Plans the moves without carrying them out: three like pieces go to slots one swap away from a
// line, and the rest are dealt at random.
std::optional<std::vector<EliminateRefreshInfo>> EliminateRule::RefreshGrids() {
    PiecesByColour pieces = RefreshablePieces(Grids());
    GridList cellsToFill;
    CellMask movable;
    // Must run before PiecesForSlots, whose new pieces have no cell. Here there is exactly one
    // cell to fill for each piece.
    for (const auto& piece : Flatten(pieces))
        movable.Add(cellsToFill.emplace_back(piece->GetContainGrid())->Place());

    // Searched before anything is taken from the pool, so giving up leaves no piece to return.
    const GridList slots = FindRefreshGridSlots(Grids(), movable);
    if (slots.empty()) {
        engine::Log::Info("<color=red>需要刷新，但是居然找不到刷新的三个槽</color>");
        return std::nullopt;
    }

    std::vector<EliminateRefreshInfo> moves;
    const auto move = [&](ItemHandle piece, GridHandle to) { moves.push_back({piece->GetContainGrid(), to, piece}); };
    ItemList& alike = PiecesForSlots(pieces, slots.size(), *manager);
    // Counts down because TakeAt shortens the list: with exactly three pieces the indexes 2, 1, 0
    // stay valid, while 0, 1, 2 would run past the end.
    for (int slot = static_cast<int>(slots.size()) - 1; slot >= 0; --slot) {
        move(TakeAt(alike, slot), slots[slot]);
        std::erase(cellsToFill, slots[slot]);
    }

    ItemList others = Flatten(pieces);
    // The pieces cannot run out before the cells. With 20 pieces and one added, three fill the
    // slots, which leaves 17 cells and 18 pieces, so one is over. A piece may draw its own cell
    // again.
    while (!cellsToFill.empty()) {
        const GridHandle cell = TakeAt(cellsToFill, ChooseIndex(cellsToFill.size()));
        move(TakeAt(others, ChooseIndex(others.size())), cell);
    }
    // As many are left over as were added for the slots.
    for (const auto& surplus : others) {
        // The new pieces all went into slots, so what is released here came from the board.
        surplus->HideCollection();
        manager->ReleaseItemInstance(surplus->Owner(), surplus->GetItemType());
    }
    return moves;
}

} // namespace EliminateModule
