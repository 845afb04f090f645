#pragma once

#include "engine/scene/Routine.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// Keeps the started routines and resumes them, at most once a frame and in the order in which they were started.
class Scheduler {
public:
    // Takes the routine without running it, so that its owner can note the handle before the first step.
    RoutineRun& Add(Routine routine);
    void Resume(RoutineRun& run);

    void Step(float dt);
    // Frees the frames of ended routines. None may be running.
    void Sweep();

private:
    struct Entry : RoutineRun {
        explicit Entry(Routine routine) : routine(std::move(routine)) {}

        Routine routine;
        std::int64_t lastFrame = 0;
    };

    std::vector<std::unique_ptr<Entry>> entries;
};

} // namespace engine
