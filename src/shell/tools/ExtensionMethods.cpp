/*
 * Runs delayed calls and tap detection as routines on components, and offers searches up the
 * object tree and small layout changes. A delayed call first settles on a running host and then
 * waits frame by frame in CallLater. Tap detection loops in DetectSpace until its host stops
 * running or StopSpaceDetect stops it through the handle kept in a global map.
 */
#include "shell/tools/ExtensionMethods.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "shell/tools/SingletonMgr.h"

#include <map>

namespace PublicTools_Kelvast {

ENGINE_COMPONENT(UnusedComponent);

namespace ExtensionMethods {

using namespace engine;

namespace {

constexpr int LeastSearchDepth = 5;

// Holds one handle per host: a later start for the same host replaces the one that StopSpaceDetect
// will use.
struct SpaceDetections {
    std::map<const Component*, RoutineHandle> latestByHost;
};

// Logs a missing host as an error and an inactive one as information, but keeps the call in both
// cases by giving it to SingletonMgr.
Component& RunningHost(Component* host) {
    if (host && host->IsRunning())
        return *host;
    if (host)
        Log::Info("A delayed call's host is not active: {}", host->Owner().Name());
    else
        Log::Error("A delayed call's host is missing.");
    return SingletonMgr::instance();
}

// Counts in seconds, or with `perFrame` in frames. Routines outlive the disabling of their component; this must not.
Routine CallLater(Handle<Component> host, std::function<void()> action, float delay, bool perFrame) {
    // The step is added after the wait, so it uses the delta of the frame just reached. A delay of
    // 3 frames waits at timer 0, 1 and 2, then calls the action.
    for (float timer = 0; timer < delay; timer += perFrame ? 1 : Time::Delta()) {
        co_await NextFrame();
        if (!host->IsRunning())
            co_return;
    }
    // Calling an empty std::function would throw.
    if (action)
        action();
}

template <class Test>
bool AnyUpwards(const Object& child, int findTime, Test test) {
    const Object* object = &child;
    // The child itself is the first object looked at, so a findTime of 2 still covers the child
    // and four ancestors. The walk ends early at an object without a parent.
    for (int left = std::max(LeastSearchDepth, findTime); object && left > 0; --left, object = object->Parent().Get())
        if (test(*object))
            return true;
    return false;
}

// The parameters are taken by value so that they live in the routine's own frame across the waits;
// references could dangle once StartSpaceDetect has returned.
Routine DetectSpace(Handle<Component> host, SpaceDetection detection) {
    const auto isInside = [&](Handle<Object> canvas) {
        const Handle<Object> hit = GetOverUI(canvas);
        return hit && detection.isInside(*hit, detection.parentPanel.Get());
    };
    // Skips the current frame, so a release that belongs to the tap which started the detection is
    // not reported.
    co_await NextFrame();
    while (host->IsRunning()) {
        if (const auto& touch = Global<Input>().CurrentTouch(); touch && touch->phase == TouchPhase::Ended)
            detection.callback(isInside(detection.canvas) || isInside(detection.anotherCanvas));
        co_await NextFrame();
    }
}

} // namespace

void DelayDoMethod(Component* host, std::function<void()> action, float seconds) {
    // CallLater watches this runner, not the host that was passed in. A call handed to
    // SingletonMgr is therefore not dropped because the original host is inactive.
    Component& runner = RunningHost(host);
    runner.StartRoutine(CallLater(runner, std::move(action), seconds, false));
}

void DelayDoMethod(Component* host, std::function<void()> action, int frames) {
    Component& runner = RunningHost(host);
    runner.StartRoutine(CallLater(runner, std::move(action), static_cast<float>(frames), true));
}

bool FindDad(const Object& child, const Object& parent, int findTime) {
    return AnyUpwards(child, findTime, [&](const Object& object) { return &object == &parent; });
}

bool FindDadWhere(const Object& child, int findTime, ObjectTest test) {
    return AnyUpwards(child, findTime, [test](const Object& object) {
        if (!test(object))
            return false;
        Log::Debug("temp {} try find type", object.Name());
        return true;
    });
}

// Asks for one element under the pointer and only then checks the canvas. A hit that lies outside
// the canvas gives null, with no search for another element below it.
Handle<Object> GetOverUI(Handle<Object> canvas) {
    const Handle<Object> hit = Global<EventSystem>().UIAt(Global<Input>().PointerPosition());
    return canvas && hit && hit->IsInside(*canvas) ? hit : nullptr;
}

void StartSpaceDetect(Component& host, SpaceDetection detection) {
    Global<SpaceDetections>().latestByHost[&host] = host.StartRoutine(DetectSpace(host, std::move(detection)));
}

void StopSpaceDetect(Component& host) {
    Global<SpaceDetections>().latestByHost[&host].Stop();
}

void MoveRect(Object& rect, Vec2 offset) {
    rect.SetAnchoredPosition(rect.AnchoredPosition() + offset);
}

void MoveRectTo(Object& rect, Vec2 position) {
    rect.SetAnchoredPosition(position);
}

void ChangeX(Object& rect, float x) {
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
}

void ChangeY(Object& rect, float y) {
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
}

void ButtonInject(Object& parent, Object& child, Button& button, std::function<void()> onClick) {
    // Scale and position are relative to the parent, so they are set after it.
    child.SetParent(parent, Keep::Local);
    child.SetLocalScale(1);
    child.SetLocalPosition({0, 0});
    button.clicked.Subscribe(&child, std::move(onClick));
}

// The other overload resets the scale and position of the copy, whatever the template holds. The
// path must lead from the copy to an object that has a Button.
void ButtonInject(Object& parent, const Template& childTemplate, std::string_view buttonPath,
                  std::function<void()> onClick) {
    const Handle<Object> child = childTemplate.Instantiate(parent);
    ButtonInject(parent, *child, *child->Find(buttonPath)->Get<Button>(), std::move(onClick));
}

bool InputCombination(Key constantButton, Key instantaneousButton) {
    return Global<Input>().IsHeld(constantButton) && Global<Input>().WasPressed(instantaneousButton);
}

} // namespace ExtensionMethods
} // namespace PublicTools_Kelvast
