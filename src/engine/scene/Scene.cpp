/*
 * Runs a frame as passes over lists of component handles, one list per kind of call. `List` enters
 * a component where it is missing; `Run` calls the entries and squeezes out those that are gone or
 * stopped. Destruction put off during the frame is carried out by `DestroyDoomed`, after the
 * passes and routines.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/scene/Scheduler.h"

namespace engine {

Scene::Scene() = default;
Scene::~Scene() = default;

std::vector<Handle<Object>> Scene::Roots() const {
    std::vector<Handle<Object>> handles;
    for (const auto& root : roots)
        handles.emplace_back(root.get());
    return handles;
}

void Scene::Step(float dt) {
    Run(FirstFrame, dt);
    Run(Frame, dt);
    if (!holder)
        Global<Scheduler>().Step(dt);
    Run(FirstFrame, dt); // So that what was made in this frame is ready before it is drawn.
    Run(Animate, dt);
    Run(LateFrame, dt);
    DestroyDoomed();
}

void Scene::Clear() {
    while (!roots.empty())
        roots.front()->DestroyNow();
    DestroyDoomed();
}

void Scene::List(Component& component) {
    for (int call = 0; call < CallCount; ++call) {
        // With `unusedCalls` 1 and `listedCalls` 2, only the `Animate` and `LateFrame` lists gain
        // an entry. The bits keep a component from being listed twice.
        if (!((component.listedCalls | component.unusedCalls) & 1 << call)) {
            component.listedCalls |= 1 << call;
            lists[call].emplace_back(component);
        }
    }
}

void Scene::Run(Call call, float dt) {
    constexpr int FirstFrameBit = 1 << FirstFrame;
    const int bit = 1 << call;
    auto& list = lists[call];

    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i) { // Grows while it is walked.
        Component* component = list[i].Get();
        if (!component)
            continue;
        if (!component->running || component->unusedCalls & bit) {
            // Clearing the bit lets `List` append the component again when it next runs, now at
            // the end.
            component->listedCalls &= ~bit;
            continue;
        }
        list[kept++] = list[i];
        // The first-frame bit in `unusedCalls` also means that this call is done. Until then the
        // component keeps its place but gets no other call.
        if (call != FirstFrame && !(component->unusedCalls & FirstFrameBit))
            continue;
        if (holder && !component->Owner().IsInside(*holder))
            continue;
        LogExceptions([&] {
            switch (call) {
            case Frame: return component->OnFrame(dt);
            case Animate: return component->OnAnimate(dt);
            case LateFrame: return component->OnLateFrame(dt);
            // Marked before the call, so that an exception doesn't make it repeat every frame.
            default: component->unusedCalls |= FirstFrameBit; return component->OnFirstFrame();
            }
        });
    }
    list.resize(kept);
}

void Scene::DestroyDoomed() {
    while (!doomedObjects.empty() || !doomedComponents.empty()) {
        // Emptied before it is walked, since destroying may doom more; the outer loop picks those
        // up.
        for (const auto& component : std::exchange(doomedComponents, {}))
            if (component)
                component->DestroyNow();
        for (const auto& object : std::exchange(doomedObjects, {}))
            if (object)
                object->DestroyNow();
    }
    // Routines first: their locals may still point into what they ran on.
    Global<Scheduler>().Sweep();
    while (!remains.empty())
        std::exchange(remains, {}).clear();
}

} // namespace engine
