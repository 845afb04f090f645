#pragma once

#include "board/model/level/EliminateLevelCoverData.h"
#include "support/board/Bot.h"

namespace EliminateModule::test {

// One of the game's levels on a bare board, in the running application, for the bot to play again and again.
class Playtest {
public:
    struct Result {
        Outcome outcome = Outcome::Stuck;
        int movesUsed = 0;
        int movesLeft = 0;
        int score = 0;
        int stars = 0;
    };

    // The number of the last level.
    static int LevelCount();

    // The board must be set up. `extraMoves` are added to the level's own.
    explicit Playtest(int level, int extraMoves = 0);

    // Up to the player's first move. Throws when the level doesn't load.
    void Open(int seed, int attempt = 1) const;
    Result Play(int seed, int attempt = 1, float carelessness = Bot::DEFAULT_CARELESSNESS) const;

    bool IsHard() const { return hard; }
    const EliminateLevelCoverData& Cover() const { return cover; }

private:
    int level;
    bool hard = false;
    EliminateLevelCoverData cover;
};

} // namespace EliminateModule::test
