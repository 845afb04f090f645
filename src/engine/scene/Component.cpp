/*
 * Switches components on and off, runs their routines and ends them. `UpdateRunning` is the one
 * place that compares the wanted state with the current one and calls `OnEnable` or `OnDisable`;
 * attaching, enabling, activation and ending all lead there.
 */
#include "engine/scene/Component.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace engine {

void Component::SetEnabled(bool value) {
    enabled = value;
    UpdateRunning();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (ending || owner->ending)
        return {};
    if (!owner->IsActive()) {
        Log::Error("{} can't start a routine: {} is inactive", TypeName(typeid(*this)), owner->Path());
        return {};
    }
    Scheduler& scheduler = Global<Scheduler>();
    RoutineRun& run = scheduler.Add(std::move(routine));
    const RoutineHandle handle(run);
    // Handles of finished routines are dropped only when the vector would have to grow.
    if (routines.size() == routines.capacity())
        std::erase_if(routines, [](const RoutineHandle& other) { return !other; });
    // Listed before its first step, so that the step can already stop it through
    // `StopAllRoutines`.
    routines.push_back(handle);
    scheduler.Resume(run);
    return handle;
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& routine : routines)
        routine.Stop();
    routines.clear();
}

void Component::Destroy() {
    Global<Scene>().doomedComponents.emplace_back(this);
}

void Component::DestroyNow() {
    if (ending)
        return;
    End();
    if (!IsAlive()) // Its own callbacks destroyed its object, which has taken it along.
        return;
    Retire();
    // Looked up only now, as the callbacks may have changed the list. The scene's `remains` takes
    // ownership, so the component outlives this call, which may come from one of its own methods.
    const auto slot = std::ranges::find(owner->components, this, &Object::Slot::tracked);
    Global<Scene>().remains.push_back(std::move(slot->component));
    owner->components.erase(slot);
}

// An override must not call this version, or it marks its own call as unused.
void Component::OnFrame(float) {
    unusedCalls |= 1 << Scene::Frame;
}
void Component::OnAnimate(float) {
    unusedCalls |= 1 << Scene::Animate;
}
void Component::OnLateFrame(float) {
    unusedCalls |= 1 << Scene::LateFrame;
}

void Component::Attach() {
    if (ending)
        return;
    LogExceptions([this] { OnAttach(); });
    // Set after the callback, so that a `SetEnabled` inside `OnAttach` doesn't start the component
    // early.
    attached = true;
}

void Component::UpdateRunning() {
    const bool shouldRun = attached && enabled && !ending && owner->IsActive();
    if (shouldRun == running)
        return;
    // Stored before the callback, so that a nested call compares with the new state.
    running = shouldRun;
    if (running)
        Global<Scene>().List(*this);
    LogExceptions([this] { running ? OnEnable() : OnDisable(); });
}

void Component::End() {
    // Setting `ending` first makes `UpdateRunning` switch the component off and blocks new
    // routines from `OnDisable` and `OnDestroy`.
    if (std::exchange(ending, true))
        return;
    StopAllRoutines();
    UpdateRunning();
    if (attached)
        LogExceptions([this] { OnDestroy(); });
}

} // namespace engine
