#pragma once

namespace Tessel::Framework::MatchGame {

// The kinds of thing that a player owns. The numbers are stored and reported; there is no 8.
enum class KnapItemType {
    None = 0,
    Coin = 1,
    LifeNum = 2,
    // Counted in minutes.
    InfiniteLife = 3,
    PreBomb = 4,
    PreHor = 5,
    PreSame = 6,
    InHammer = 7,
    InCross = 9,
};

} // namespace Tessel::Framework::MatchGame
