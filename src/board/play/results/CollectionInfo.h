#pragma once

namespace EliminateModule {

// How many collectibles of the running collection activity a level hands out.
struct CollectionInfo {
    int MissionId = 0;
    int Total = 0;  // the most that may appear in the whole level
    int Weight = 0; // percent chance that a spawned piece carries one
    float Most = 0; // the most that may be on the board at once
    int Amount = 0; // placed when the level starts
};

// How many of them the player collected.
struct CollectionCounter {
    int MissionId = 0;
    int Count = 0;
};

} // namespace EliminateModule
