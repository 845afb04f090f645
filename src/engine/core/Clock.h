#pragma once

#include "engine/core/DateTime.h"

namespace engine {

// The local wall clock: the system's, until it is set.
class Clock {
public:
    static DateTime Now();
    // From here on the clock runs with game time, so that the same input always gives the same game.
    static void Set(DateTime now);
};

} // namespace engine
