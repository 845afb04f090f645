#pragma once

namespace Tessel::Framework::MatchGame {

// Published by the level-start panel when it starts a level.
struct LevelStartMessage {
    const void* Sender;
    int Content;
};

} // namespace Tessel::Framework::MatchGame
