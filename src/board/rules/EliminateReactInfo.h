#pragma once

#include "board/model/BoardHandles.h"
#include "board/model/level/EliminateItemType.h"

// The records in which the rules hand out their decisions. They refer to things on the board and own none of them.
namespace EliminateModule {

// Stored and counted by value.
NAMED_ENUM(EliminateReactType, none, synthetic, targetFly, missle, trippleMissle, horizon, vertical, cross,
           horizonMissle, verticalMissle, bomb, bigBomb, bombMissle, lineBomb, exchangeBall, ruinBall, missleBall,
           lineBall, bombBall, doubleBomb, bigDoubleBomb, bomb5x5);

// One match, or one special piece that fires alone or together with another piece.
struct EliminateReactInfo {
    EliminateItemType matchType = EliminateItemType::None; // the colour concerned
    EliminateReactType reactType = EliminateReactType::none;

    // A match: the special piece that it earns, if any, where that is born, and the matched pieces.
    EliminateItemType syntheticType = EliminateItemType::None;
    GridHandle syntheticGrid{};
    ItemList matchItems{};

    // A special piece, and the piece that it was combined with.
    ItemHandle propItem{};
    ItemHandle mixItem{};

    // A colour ball: the cells that it acts on, and their colour.
    GridList exchangeGrids{};
    EliminateItemType exchangeType = EliminateItemType::None;
};

using ReactList = std::vector<EliminateReactInfo>;

// One possible move: a swap, or else a tap on the special piece in `switchFromGrid`.
struct EliminateHintInfo {
    bool isMatch = false;
    GridHandle switchFromGrid{};
    GridHandle switchToGrid{};
    GridList otherGrids{}; // the pieces that the moved one joins
};

// Where a reshuffle puts one piece. A piece that is new on the board comes from no cell.
struct EliminateRefreshInfo {
    GridHandle fromG{};
    GridHandle toG{};
    ItemHandle item{};
};

} // namespace EliminateModule
