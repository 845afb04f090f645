#pragma once

#include "board/model/level/EliminateEnums.h"

#include <vector>

namespace EliminateModule {
class EliminateManager;
}

namespace EliminateModule::test {

// A swap, or a double tap when the two places are the same.
struct Move {
    GridPlace from;
    GridPlace to;
    float worth = 0;
    // The same guess by a player who doesn't mind the targets yet: big matches and specials look best.
    float looks = 0;

    bool operator==(const Move& other) const { return from == other.from && to == other.to; }
};

// The moves that a player sees on a board at rest, each with a guess at how far it gets towards the targets. Like a
// player it only looks: it changes nothing, draws no random number and does not foresee cascades.
std::vector<Move> FindMoves(const EliminateManager& driver);

} // namespace EliminateModule::test
