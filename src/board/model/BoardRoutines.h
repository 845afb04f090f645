#pragma once

#include "engine/core/Random.h"
#include "engine/scene/Routine.h"

#include <limits>
#include <vector>

// How the board waits, and how it chooses among candidates.
namespace EliminateModule {

// A delay that is not above 0 costs no frame.
inline constexpr float NO_DELAY = -1;
// A fall lock that lasts until it is replaced.
inline constexpr float UNTIL_RELEASED = std::numeric_limits<float>::max();

// Counts the delay down by each frame's time.
engine::Routine Wait(float delay);
// The same, raising a read-and-clear flag on every frame. The flag must belong to the routine's component.
engine::Routine WaitBusy(float delay, bool* busyFlag);

// Which of `count` candidates is chosen; there must be one at least.
inline int ChooseIndex(std::size_t count) {
    const int n = static_cast<int>(count);
    return engine::Random::Range(0, 2 * n) % n;
}

template <class Candidate>
Candidate ChooseOne(const std::vector<Candidate>& candidates) {
    return candidates.empty() ? Candidate() : candidates[ChooseIndex(candidates.size())];
}

template <class Candidate>
Candidate TakeAt(std::vector<Candidate>& candidates, int index) {
    const Candidate taken = candidates[index];
    candidates.erase(candidates.begin() + index);
    return taken;
}

} // namespace EliminateModule
