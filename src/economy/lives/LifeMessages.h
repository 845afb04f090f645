#pragma once

namespace Tessel::Framework::MatchGame {

// What the lives service publishes on its messenger, and the states that the screens tell apart.

// True when an infinite-life timer starts; false whenever the count is announced.
struct LifeInifiteMessage {
    const void* Sender;
    bool Content;
};

// The life count; never in infinite mode.
struct NormalLifeMessage {
    const void* Sender;
    int Content;
};

// Once a second, the seconds until infinite lives end or the next life arrives.
struct LifeTimeMessage {
    const void* Sender;
    int Content;
};

enum class LifeState { Empty, Infinite, Max, NoEmptyNoMax };

} // namespace Tessel::Framework::MatchGame
