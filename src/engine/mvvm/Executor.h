#pragma once

#include "engine/scene/Routine.h"

#include <functional>

namespace engine {

// Runs work on the main thread that belongs to no scene object, and so goes on whatever is hidden or destroyed.
class Executor {
public:
    // The first step runs at once.
    static RoutineHandle Run(Routine routine);
    // Calls back once, in the routines' next turn.
    static void Post(std::function<void()> callback);
};

} // namespace engine
