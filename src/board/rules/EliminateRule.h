#pragma once

#include "board/model/BoardMatrix.h"
#include "board/rules/EliminateReactInfo.h"
#include "engine/scene/Component.h"

#include <optional>

namespace EliminateModule {

// The rules of the game: what matches, what special pieces do, which move to suggest, where a missile flies. They
// decide and never animate; `EliminateReact` carries the decisions out. Without a page every answer is the empty one.
class EliminateRule : public engine::Component {
public:
    using Kind = EliminateItemType;

    EliminateRule& InitialRule(ManagerHandle driver);

    // Matches

    // All matches on the board.
    ReactList MatchSynthetic() const;
    // All matches in the colour of this cell's piece, preferring the cell as the birthplace of a special piece.
    ReactList MatchSynthetic(GridHandle matchGrid) const;
    // The same test as `IsBaseMatchType`, but it throws before `InitialRule`.
    bool IsMatchItem(Kind kind) const;
    static bool IsBaseMatchType(Kind kind) { return IsColour(kind); }

    // Special pieces

    // What a piece does alone, or two pieces do together.
    EliminateReactInfo Combine(ItemHandle toItem, ItemHandle fromItem = nullptr, bool isDoubleTap = false) const;
    // The cells that a colour ball acts on; for `None`, those of the most common colour.
    GridList GetExchangeGrids(Kind colour) const;
    Kind RandomGetGridsMatchType() const;
    // A special piece without its colour, and with one; the latter is `None` when there is no such piece.
    static Kind ReturnUnifiedType(Kind kind);
    static Kind ReturnMatchCombineType(Kind propType, Kind matchType);
    static bool IsPropType(Kind kind);
    // One piece moves onto the other, instead of the two changing places.
    static bool IsUniDirectionCombine(const EliminateReactInfo& combination);
    static Kind GetItemMatchTypeOrNone(ItemHandle item);

    // Hints and the reshuffle

    std::optional<EliminateHintInfo> FindMostHint() const;
    static bool IsStoppedByClapboard(GridHandle fromG, GridHandle toG);
    // New places for the plain pieces that leave a move; nothing when the board has no room for one. The caller must
    // carry the moves out: pieces may already have been taken from the pool and given back to it.
    std::optional<std::vector<EliminateRefreshInfo>> RefreshGrids();

    // Questions about the board

    // Where a missile does the most good.
    GridHandle FindMostDestroyGrid() const;
    bool IsTheTopGrid(GridHandle grid) const;
    GridHandle FindTopSwitchGrid(GridHandle ghostGrid, int maxDistance) const;
    GridHandle FindMostEatGrid(ItemHandle devilAngel) const;
    // That many different cells for new special pieces; nothing at all when there are too few.
    std::optional<GridList> GetCanGenerateGrids(int count) const;
    int CountGridsPropBonus() const;
    static bool IsVirus(Kind kind) { return kind == Kind::Virus || kind == Kind::Virus1; }
    static bool IsUnderVirus(Kind kind) { return kind == Kind::UnderVirus; }

private:
    const GridMatrix& Grids() const;
    // The colours that have a plain piece on the board, in the order of their first appearance.
    std::vector<Kind> GetAllMatchItemTypes() const;
    void AimColourBall(EliminateReactInfo& react, bool isDoubleTap) const;
    std::optional<EliminateHintInfo> FindMatchHint() const;
    std::optional<EliminateHintInfo> FindPropHint() const;

    ManagerHandle manager;
};

} // namespace EliminateModule
