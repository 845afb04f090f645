#pragma once

namespace Tessel::Framework::MatchGame {

// Published by the reward window for the coins that it shows.
struct CoinGetMessage {
    const void* Sender;
    int Content;
};

} // namespace Tessel::Framework::MatchGame
