/*
 * Lists the taps and swaps that a board allows, each with an estimate of its worth. An Appraiser
 * reads the board once into a table of facts per cell and prices moves from that table, without
 * making them or following what falls afterwards. FindMoves asks two of them, one that minds the
 * level's targets and one that does not, so a move carries both figures. The figures serve to
 * compare moves with each other and have no meaning beyond that.
 */
#include "support/board/MoveFinder.h"

#include "board/model/cells/EliminateGrid.h"
#include "board/model/items/EliminateItem.h"
#include "board/play/EliminateInteraction.h"
#include "board/play/EliminateManager.h"
#include "board/rules/EliminateRule.h"

#include <algorithm>
#include <array>
#include <optional>

namespace EliminateModule::test {

namespace {

using enum EliminateItemType;
using Kind = EliminateItemType;
using Places = std::vector<GridPlace>;

// All worths share one scale, on which clearing a plain piece that no target asks for counts 1.
constexpr float TARGET_WORTH = 10;
constexpr float OBSTACLE_WORTH = 4;
constexpr float THREAT_WORTH = 60;
// What keeping a special piece for later is worth, by the size of the match that makes it.
constexpr float SMALL_SPECIAL_WORTH = 22;
constexpr float BIG_SPECIAL_WORTH = 40;

// A snapshot: the table is filled in the constructor and goes stale once the board changes. The
// driver is held by reference and must outlive it.
class Appraiser {
public:
    Appraiser(const EliminateManager& driver, bool mindsTargets)
        : driver(driver), grids(driver.GetCurrentGrids()), mindsTargets(mindsTargets) {
        for (const auto& grid : grids) {
            Facts& facts = table[grid->hIndex][grid->wIndex];
            facts.colour = grid->CanMatch() ? grid->GetMatchItem()->GetMatchItemType() : None;
            for (const auto& item : grid->GetAllItems())
                if (item)
                    AddItem(*grid, *item);
        }
    }

    // Gives nothing when the swap would achieve nothing. The order of the cases matters: two
    // specials need no match and are dealt with first, even if one is an Exchange; an Exchange
    // beside an ordinary piece needs only that piece's colour; anything else needs a match on at
    // least one side.
    std::optional<float> SwapWorth(GridPlace from, GridPlace to) const {
        const Kind moved = SpecialAt(from), met = SpecialAt(to);
        if (moved != None && met != None)
            return 1.5f * (BlastWorth(moved, to) + BlastWorth(met, to)) + BIG_SPECIAL_WORTH;
        if (moved == Exchange || met == Exchange) {
            const Kind colour = At(moved == Exchange ? to : from).colour;
            return colour == None ? std::nullopt : std::optional(ColourWorth(colour));
        }
        const auto there = MatchWorth(from, to), here = MatchWorth(to, from);
        if (!there && !here)
            return std::nullopt;
        // The table still shows the board before the swap, so each special is priced at the cell
        // it moves to.
        return there.value_or(0) + here.value_or(0) + BlastWorth(moved, to) + BlastWorth(met, from);
    }

    std::optional<float> TapWorth(GridPlace place) const {
        const Kind special = SpecialAt(place);
        return special == None ? std::nullopt : std::optional(BlastWorth(special, place));
    }

private:
    struct Facts {
        Kind colour = None;
        float piece = 0;  // for clearing the piece, wherever it has been moved
        float cell = 0;   // for any hit on the cell
        float beside = 0; // for a match next to it
    };

    // Places off the board or without a cell give empty facts, whose colour is None. Scans along a
    // line therefore end there, and callers need no bounds checks.
    const Facts& At(GridPlace place) const {
        static const Facts nothing;
        return grids.At(place) ? table[place.h][place.w] : nothing;
    }

    // Without mindsTargets this is always false, which removes everything that TARGET_WORTH would
    // add.
    bool IsTarget(Kind kind) const { return mindsTargets && driver.IsTarget(kind); }

    bool IsWanted(const EliminateItem& item) const {
        const auto& traits = item.Traits();
        return IsTarget(item.TargetType()) || IsTarget(item.TargetType(0)) || IsTarget(traits.destroyTargetType) ||
               IsTarget(item.GetOriginType());
    }

    // Adds to the table instead of assigning, because a cell can hold several items and can also
    // receive worth from an item above it.
    void AddItem(const EliminateGrid& grid, const EliminateItem& item) {
        Facts& facts = table[grid.hIndex][grid.wIndex];
        const auto controller = item.GetItemController();
        float worth = IsWanted(item) || (controller && IsWanted(*controller)) ? TARGET_WORTH : 0;
        // The fewer rounds are left, the more it counts: a life of 12 adds 60 / 11, about 5.5, a
        // life of 3 adds 30, and a life of 2 or 1 the full 60. The lower bound of 1 prevents a
        // division by zero.
        if (item.CountdownLifeOneRound())
            worth += THREAT_WORTH / static_cast<float>(std::max(1, item.CountDownLife() - 1));
        // Counts more the higher it is: on nine rows, 60 / 9 in row 0 but the full 60 in row 8.
        if (item.GetItemType() == Ghost)
            worth += THREAT_WORTH / static_cast<float>(grids.Height() - grid.hIndex);

        // What can be matched keeps its worth in `piece`, which goes with it in a swap. What falls
        // but cannot be destroyed passes its worth to the cells below it, so that clearing under
        // it looks attractive.
        if (item.EnableMatch()) {
            facts.piece += 1 + worth;
        } else if (item.EnableFall() && !item.EnableDestroy(All)) {
            // It has to be brought down to an exit.
            for (int h = 0; h < grid.hIndex; ++h)
                table[h][grid.wIndex].cell += worth;
        } else if (!item.EnableGrassSpread() && item.EnableDestroy(All) && item.GetItemType() != Exchange) {
            // Grass is kept out of this branch because GrassWorth prices it by how far it would
            // spread.
            facts.cell += OBSTACLE_WORTH + worth;
            if (std::ranges::any_of(MATCH_COLOURS, [&](Kind colour) { return item.MatchInfluence(colour); }))
                facts.beside += OBSTACLE_WORTH + worth;
        }
    }

    // Unlike At, this needs a place that has a cell. Coloured specials are reduced to their common
    // kind, which is what BlastWorth tells apart.
    Kind SpecialAt(GridPlace place) const {
        const auto grid = grids.At(place);
        if (!grid->CanDoubleTap() || !EliminateRule::IsPropType(grid->GetMatchItem()->GetItemType()))
            return None;
        return EliminateRule::ReturnUnifiedType(grid->GetMatchItem()->GetItemType());
    }

    float GrassWorth(const Places& places) const {
        const auto grassy =
            std::ranges::count_if(places, [&](GridPlace place) { return grids.At(place)->ExistGrass(); });
        // Grass spreads over a match that touches it, so only the cells still without it count:
        // four cells with one grassy are worth 3 * 10. With no grass among them nothing spreads.
        return grassy > 0 && IsTarget(Grass) ? TARGET_WORTH * static_cast<float>(std::ssize(places) - grassy) : 0;
    }

    template <class Test>
    float AreaWorth(Test isHit) const {
        float worth = 0;
        for (const auto& grid : grids)
            if (isHit(grid->Place()))
                worth += At(grid->Place()).piece + At(grid->Place()).cell;
        // `beside` is left out, since it counts only for matches.
        return worth;
    }

    float ColourWorth(Kind colour) const {
        return AreaWorth([&](GridPlace place) { return At(place).colour == colour; });
    }

    float BlastWorth(Kind special, GridPlace centre) const {
        switch (special) {
        case None: return 0;
        case Horizon: return AreaWorth([&](GridPlace place) { return place.h == centre.h; });
        case Vertical: return AreaWorth([&](GridPlace place) { return place.w == centre.w; });
        // A missile's goal is not worked out, so it gets a flat 20. An Exchange set off by itself
        // has no chosen colour and is put at half of what colour 1 would bring.
        case Missle: return 2 * TARGET_WORTH;
        case Exchange: return ColourWorth(Match1) / 2;
        default:
            return 1.5f * AreaWorth([&](GridPlace place) {
                       return std::abs(place.h - centre.h) <= 1 && std::abs(place.w - centre.w) <= 1;
                   });
        }
    }

    // The cells that the piece from `from` matches with at `to`, and that one; nothing without a match.
    Places MatchAt(GridPlace from, GridPlace to) const {
        const Kind colour = At(from).colour;
        const auto fits = [&](GridPlace place) {
            // The piece's old cell must not count, or a piece moved along its own line would match
            // with itself.
            return colour != None && place != from && At(place).colour == colour;
        };
        Places matched;
        for (const GridPlace axis : {GridPlace{0, 1}, GridPlace{1, 0}}) {
            Places line;
            for (const int side : {-1, 1})
                for (GridPlace place = to + axis * side; fits(place); place = place + axis * side)
                    line.push_back(place);
            // Two others on one axis make a line of three with the piece. Both axes add up, so two
            // and two give an L or T shape of five.
            if (line.size() >= 2)
                matched.insert(matched.end(), line.begin(), line.end());
        }
        for (const GridPlace corner : {GridPlace{-1, -1}, GridPlace{-1, 1}, GridPlace{1, -1}, GridPlace{1, 1}}) {
            const Places square{to + corner, to + GridPlace{corner.h, 0}, to + GridPlace{0, corner.w}};
            // A square of four beats a plain line of three, which has only two others here, but
            // not a longer match. Once one square is taken, the size of 3 stops the remaining
            // corners.
            if (matched.size() < 3 && std::ranges::all_of(square, fits))
                matched = square;
        }
        if (!matched.empty())
            matched.push_back(to);
        return matched;
    }

    std::optional<float> MatchWorth(GridPlace from, GridPlace to) const {
        const Places matched = MatchAt(from, to);
        if (matched.empty())
            return std::nullopt;
        // The moved piece is included in the size: three cells earn nothing extra, four earn 22,
        // and five or more earn 40.
        float worth = GrassWorth(matched) + (matched.size() > 4   ? BIG_SPECIAL_WORTH
                                             : matched.size() > 3 ? SMALL_SPECIAL_WORTH
                                                                  : 0);
        for (const GridPlace place : matched) {
            // The table predates the swap: the moved piece's own worth is still found at `from`,
            // while the worth of hitting the cell belongs to `to`.
            worth += At(place == to ? from : place).piece + At(place).cell;
            // The special at `to` is left out because it is the one being swapped away, and
            // SwapWorth adds its blast.
            if (place != to)
                worth += BlastWorth(SpecialAt(place), place);
            for (const auto side : GRID_DIRECTIONS)
                worth += At(place + StepOf(side)).beside;
        }
        // A match low down stirs more of the board.
        return worth + 0.2f * static_cast<float>(grids.Height() - to.h);
    }

    const EliminateManager& driver;
    const GridMatrix& grids;
    const bool mindsTargets;
    std::array<std::array<Facts, EliminateConst::MAX_GRID_WIDTH>, EliminateConst::MAX_GRID_HEIGHT> table{};
};

} // namespace

std::vector<Move> FindMoves(const EliminateManager& driver) {
    // Whether a move is possible does not depend on the targets, so both appraisers agree on that
    // and the fallback of 0 changes no move.
    const Appraiser appraiser(driver, true), eye(driver, false);
    std::vector<Move> moves;
    for (const auto& grid : driver.GetCurrentGrids()) {
        const GridPlace place = grid->Place();
        // A tap is recorded as a move from a place to itself.
        if (const auto worth = appraiser.TapWorth(place))
            moves.push_back({place, place, *worth, eye.TapWorth(place).value_or(0)});
        // Looking only up and right meets each pair of neighbours once, from its lower or left
        // cell.
        for (const auto side : {EliminateGridDirection::Up, EliminateGridDirection::Right}) {
            const auto other = grid->GetNeiberByDirection(side);
            if (!EliminateInteraction::IsSwitch(grid, other))
                continue;
            if (const auto worth = appraiser.SwapWorth(place, other->Place()))
                moves.push_back({place, other->Place(), *worth, eye.SwapWorth(place, other->Place()).value_or(0)});
        }
    }
    // In board order, not sorted by worth, and empty when nothing can be tapped or swapped.
    return moves;
}

} // namespace EliminateModule::test
