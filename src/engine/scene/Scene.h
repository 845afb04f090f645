#pragma once

#include "engine/scene/Component.h"

#include <array>

namespace engine {

// Owns every object, and calls the running components each frame, in the order in which they began to run. There is
// one, `Global<Scene>()`, for the whole life of the application.
class Scene {
public:
    Scene();
    ~Scene();

    std::vector<Handle<Object>> Roots() const;

    // First-frame calls, updates, routines, animation, late updates, deferred destruction.
    void Step(float dt);
    // Destroys every object, oldest root first.
    void Clear();
    // For as long as this object lives, only the components in and under it are called, and every routine waits.
    void HoldFor(Handle<Object> object) { holder = object; }
    bool IsHeld() const { return static_cast<bool>(holder); }

private:
    friend class Component;
    friend class Object;

    enum Call { FirstFrame, Frame, Animate, LateFrame, CallCount };

    void List(Component& component);
    void Run(Call call, float dt);
    void DestroyDoomed();

    std::vector<std::unique_ptr<Object>> roots;
    Handle<Object> holder;
    std::array<std::vector<Handle<Component>>, CallCount> lists;
    std::vector<Handle<Object>> doomedObjects;
    std::vector<Handle<Component>> doomedComponents;
    // Destroyed, but perhaps still on the call stack.
    std::vector<std::unique_ptr<Tracked>> remains;
};

} // namespace engine
