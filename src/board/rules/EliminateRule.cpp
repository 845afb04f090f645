// The search for matches.
#include "board/rules/EliminateRule.h"

#include "board/model/cells/EliminateGrid.h"
#include "board/model/items/EliminateItem.h"
#include "board/play/EliminateManager.h"
#include "board/rules/ColourMasks.h"
#include "engine/core/Error.h"

#include <bit>

namespace EliminateModule {

using enum EliminateItemType;

namespace {

// Each shape is a small picture of a match, drawn as `Shape` reads it: 'o' a piece of the colour, 'B' the cell where
// the special piece is born, '.' any other cell.
constexpr Shape EXCHANGE_SHAPES[] = {
    "..o/..o/Boo/..o/..o", "o../o../ooo/o../o..", "ooooo/..o../..B..", "..B../..o../ooooo", "ooooo", "o/o/o/o/o"};
// Listed from seven pieces down to five: of shapes that fit at the same anchor the first one wins,
// so the larger match is taken.
constexpr Shape BOMB_SHAPES[] = {
    ".o../.o../oBoo/.o..", "..o./..o./ooBo/..o.", "..o./ooBo/..o./..o.", ".o../oBoo/.o../.o..", "o../o../Boo/o..",
    ".o../.o../oBoo",      "..o/..o/ooB/..o",     "..o./..o./ooBo",      "..o/ooB/..o/..o",     "ooBo/..o./..o.",
    "o../Boo/o../o..",     "oBoo/.o../.o..",      "o../o../Boo",         "..o/..o/ooB",         "Boo/o../o..",
    "ooB/..o/..o",         ".o./.o./oBo",         "..o/ooB/..o",         "oBo/.o./.o.",         "o../Boo/o..",
    ".o./oBo/.o."};
// A row of four earns the Vertical piece, and the column of four below earns the Horizon one.
constexpr Shape VERTICAL_SHAPES[] = {"oBoo"};
constexpr Shape HORIZON_SHAPES[] = {"o/o/B/o"};
constexpr Shape MISSLE_SHAPES[] = {"o./oo/Bo", ".o/oo/oB", ".oo/ooB", "ooB/.oo",  "oB/oo/.o", "Bo/oo/o.",
                                   "Boo/oo.",  "oo./Boo",  "oo/Bo",   "oo/oo/Bo", "ooo/Boo"};
constexpr Shape NORMAL_SHAPES[] = {"o/B/o", "oBo"};

// The shapes that earn one kind of special piece.
struct MatchInfo {
    EliminateItemType syntheticType;
    std::span<const Shape> shapes;
};

// An earlier family takes its cells away from the later ones.
constexpr MatchInfo MATCH_SHAPES[] = {{Exchange, EXCHANGE_SHAPES}, {Bomb, BOMB_SHAPES},     {Vertical, VERTICAL_SHAPES},
                                      {Horizon, HORIZON_SHAPES},   {Missle, MISSLE_SHAPES}, {None, NORMAL_SHAPES}};

// Finds the matches of one colour. A cell goes to one match at most.
class ColourSearch {
public:
    // `swapGrid` is the cell that the player moved a piece into; none in a cascade.
    ColourSearch(const GridMatrix& grids, const ColourMasks& masks, EliminateItemType colour, GridHandle swapGrid)
        : grids(grids), unmatched(masks[colour]), colour(colour), swapGrid(swapGrid) {}

    // Take removes the cells of each match from the mask, so the inner loop ends and no cell is
    // used twice. A row of five goes whole to the Exchange family, and the later families find
    // nothing left of it.
    void AppendMatches(ReactList& matches) {
        for (const auto& family : MATCH_SHAPES)
            for (int h = 0; h < grids.Height(); ++h)
                while (const auto found = FindLeftmost(family, h))
                    matches.push_back(Take(*found->shape, found->anchor, family.syntheticType));
    }

private:
    struct Placement {
        const Shape* shape;
        GridPlace anchor;
    };

    // Anchors gives one bit per column of row h, so the lowest set bit is the leftmost fit:
    // 0b10100 means columns 2 and 4, and yields 2. The strict comparison leaves a tie with the
    // shape listed first.
    std::optional<Placement> FindLeftmost(const MatchInfo& family, int h) const {
        std::optional<Placement> leftmost;
        for (const auto& shape : family.shapes)
            if (const unsigned anchors = unmatched.Anchors(shape, h))
                if (const int w = std::countr_zero(anchors); !leftmost || w < leftmost->anchor.w)
                    leftmost = Placement{&shape, {h, w}};
        return leftmost;
    }

    EliminateReactInfo Take(const Shape& shape, GridPlace anchor, EliminateItemType earned) {
        EliminateReactInfo match{
            .matchType = colour, .reactType = EliminateReactType::synthetic, .syntheticType = earned};
        GridList cells;
        for (const auto offset : shape.Cells()) {
            unmatched.Remove(anchor + offset);
            cells.push_back(grids.At(anchor + offset));
            match.matchItems.push_back(cells.back()->GetMatchItem());
        }
        // The birth cell drawn in the shape counts only in a cascade. A plain match gets a birth
        // cell too, so syntheticType alone tells whether a piece is earned.
        const bool usesBirthMark = !swapGrid && shape.marked;
        match.syntheticGrid = BirthGrid(cells, usesBirthMark ? grids.At(anchor + *shape.marked) : nullptr);
        return match;
    }

    // Prefers the swapped cell, without asking CanBorn, then the drawn cell, then the first
    // matched cell that can bear a piece. If none can, it falls back on the drawn or the first
    // cell, so the list must not be empty.
    GridHandle BirthGrid(const GridList& cells, GridHandle designated) const {
        if (std::ranges::count(cells, swapGrid) > 0)
            return swapGrid;
        if (designated && designated->CanBorn())
            return designated;
        for (const auto& cell : cells)
            if (cell->CanBorn())
                return cell;
        return designated ? designated : cells.front();
    }

    const GridMatrix& grids;
    // A copy that shrinks as matches are taken; the ColourMasks it came from stay whole.
    CellMask unmatched;
    EliminateItemType colour;
    GridHandle swapGrid;
};

} // namespace

EliminateRule& EliminateRule::InitialRule(ManagerHandle driver) {
    manager = driver;
    return *this;
}

// Dereferences the manager unchecked, so InitialRule must have run.
const GridMatrix& EliminateRule::Grids() const {
    return manager->GetCurrentGrids();
}

bool EliminateRule::IsMatchItem(Kind kind) const {
    if (!manager)
        throw engine::Error("判断匹配类型失败，请先初始化！");
    return IsBaseMatchType(kind);
}

// Goes by the item type, not the match type, so coloured special pieces do not put their colour on
// the list. RandomGetGridsMatchType relies on the order to settle ties.
std::vector<EliminateItemType> EliminateRule::GetAllMatchItemTypes() const {
    std::vector<Kind> colours;
    for (const auto& grid : Grids())
        if (const auto piece = grid->GetMatchItem())
            if (const Kind kind = piece->GetItemType(); IsColour(kind) && std::ranges::count(colours, kind) == 0)
                colours.push_back(kind);
    return colours;
}

ReactList EliminateRule::MatchSynthetic() const {
    ReactList matches;
    // One set of masks serves all colours: each cell is entered under a single colour, so the
    // searches cannot compete for it.
    const ColourMasks masks(Grids());
    for (const Kind colour : GetAllMatchItemTypes())
        ColourSearch(Grids(), masks, colour, nullptr).AppendMatches(matches);
    return matches;
}

ReactList EliminateRule::MatchSynthetic(GridHandle matchGrid) const {
    ReactList matches;
    if (!matchGrid || !matchGrid->CanMatch())
        return matches;
    // The whole board is searched in this colour, so the result can hold matches that do not touch
    // matchGrid.
    if (const Kind colour = GetItemMatchTypeOrNone(matchGrid->GetMatchItem()); colour != None)
        ColourSearch(Grids(), ColourMasks(Grids()), colour, matchGrid).AppendMatches(matches);
    return matches;
}

} // namespace EliminateModule
