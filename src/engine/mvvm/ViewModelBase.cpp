/*
 * Runs a view-model's routines on the Executor and stops them when it is destroyed.
 */
#include "engine/mvvm/ViewModelBase.h"

#include "engine/mvvm/Executor.h"

namespace engine {

ViewModelBase::~ViewModelBase() {
    for (const RoutineHandle& routine : routines)
        routine.Stop();
}

RoutineHandle ViewModelBase::StartRoutine(Routine routine) {
    // Handles of ended routines go first, so the list doesn't grow with every start.
    std::erase_if(routines, [](const RoutineHandle& running) { return !running; });
    return routines.emplace_back(Executor::Run(std::move(routine)));
}

} // namespace engine
