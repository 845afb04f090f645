#pragma once

#include "engine/core/NamedEnum.h"
#include "engine/core/Random.h"
#include "support/board/MoveFinder.h"

#include <functional>
#include <ostream>

namespace EliminateModule::test {

// `Stuck`: a minute of game time went by without a move being made.
NAMED_ENUM(Outcome, Won, Lost, Closed, Stuck);

inline std::ostream& operator<<(std::ostream& out, Outcome outcome) {
    return out << engine::EnumName(outcome);
}

// Plays the level that is shown, on a bare board or inside the whole game, through real touch input. It follows
// tutorials, and otherwise takes the move that looks best for the targets; it uses no booster of its own accord.
class Bot {
public:
    // The seed only sways the bot's choices; the board has its own.
    explicit Bot(std::uint64_t seed = 1) : random(seed), glance(~seed) {}

    // Until bonus time is over, or the level is lost or closed. The won or lost event follows a moment later.
    Outcome Play();
    // Waits for its turn, makes one move or takes one tutorial step, and does not wait for what that sets off. Gives
    // the outcome in place of a move once there is one.
    std::optional<Outcome> PlayOneMove();

    // A move may look up to 1 + carelessness times as good to the bot as it is, so 0 always takes the best move. Past
    // the default it is also more and more a new player: at 1 it overlooks seven moves in ten, and on half its turns
    // takes what looks biggest rather than what serves the targets.
    static constexpr float DEFAULT_CARELESSNESS = 0.3f;
    float carelessness = DEFAULT_CARELESSNESS;
    // Whether it taps to skip bonus time.
    bool skipsBonus = false;
    // Called before each move, with the board at rest.
    std::function<void()> onTurn;

private:
    std::optional<Outcome> WaitForTurn();
    void FollowTutoral();
    void MakeBestMove();

    engine::RandomStream random;
    // What a careless bot overlooks and how it judges; a stream of its own, so that the default bot plays as it always
    // has.
    engine::RandomStream glance;
    // What the board has refused since the last move that it took.
    std::vector<Move> refused;
    int movesUsed = -1;
    float lastProgressTime = 0;
};

} // namespace EliminateModule::test
