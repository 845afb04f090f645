#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Handle.h"
#include "engine/scene/Message.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

#include <memory>

namespace engine {

// Behaviour or data on an object. The scene owns it; everyone else holds a `Handle`.
//
// A component is *running* while it is enabled and its object is active. What escapes a life-cycle call is logged.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // The object that it is on. Not yet known in the constructor.
    Object& Owner() const { return *owner; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsRunning() const { return running; }

    // Runs the first step at once. The routine stops when this component is destroyed or its object deactivated, but
    // not when it is merely disabled. On an inactive object nothing starts, and an error is logged.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // Removes the component (not its object) at the end of the frame, or at once. Either is safe at any time, and
    // twice.
    void Destroy();
    void DestroyNow();

    // Lists the fields that a template may set; every component has "enabled". An override calls its base class's.
    virtual void Describe(Fields&) {}
    // Receives the messages sent to its object, running or not.
    virtual void Answer(Message&) {}

protected:
    // Once, when the whole template has been built and read, active or not. Children come before their parents.
    virtual void OnAttach() {}
    // Whenever it starts or stops running; the two pair exactly.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Once, before the first frame in which it runs.
    virtual void OnFirstFrame() {}
    // Once, after `OnDisable`, while everything that is destroyed with it can still be reached.
    virtual void OnDestroy() {}

private:
    friend class Object;
    friend class Scene;
    friend class TemplateBuilder;

    // Every frame while it runs, in this order, with the routines after `OnFrame`. These are private so that only the
    // scene calls them: the default versions take the component off the lists, which keeps idle ones free.
    virtual void OnFrame(float dt);
    virtual void OnAnimate(float dt);
    virtual void OnLateFrame(float dt);

    void Attach();
    void UpdateRunning();
    void End();

    Object* owner = nullptr;
    std::vector<RoutineHandle> routines;
    unsigned char unusedCalls = 0;
    unsigned char listedCalls = 0;
    bool enabled = true;
    bool attached = false;
    bool running = false;
    bool ending = false;
};

using ComponentFactory = std::unique_ptr<Component> (*)();
bool RegisterComponent(std::string_view name, ComponentFactory factory);

} // namespace engine

// Makes a component class known to templates under its own name. Use it in the class's source file and namespace.
#define ENGINE_COMPONENT(Class)                                                                                        \
    [[maybe_unused]] static const bool registered##Class = ::engine::RegisterComponent(                                \
        #Class, []() -> std::unique_ptr<::engine::Component> { return std::make_unique<Class>(); })
