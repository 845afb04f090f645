/*
 * Runs routines on a component of its own, found through a global handle.
 */
#include "engine/mvvm/Executor.h"

#include "engine/core/Global.h"
#include "engine/scene/Component.h"

namespace engine {
namespace {

struct ExecutorHost {
    Handle<Component> component;
};

// The callback is taken by value, so the coroutine's frame owns it across the wait.
Routine CallNextFrame(std::function<void()> callback) {
    co_await NextFrame();
    callback();
}

} // namespace

RoutineHandle Executor::Run(Routine routine) {
    Handle<Component>& host = Global<ExecutorHost>().component;
    // Made on first use, and again whenever the handle tests empty.
    if (!host)
        host = Object::Create("Executor")->Add<Component>();
    return host->StartRoutine(std::move(routine));
}

void Executor::Post(std::function<void()> callback) {
    Run(CallNextFrame(std::move(callback)));
}

} // namespace engine
