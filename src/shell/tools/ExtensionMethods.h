// The shared tools that act on the scene: delayed calls, noticing taps outside a panel, and small layout helpers.
// Sorting is in QuickSort.h and the conversions of plain values are in Conversions.h, in this same namespace.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <functional>
#include <string_view>

namespace engine {
class Button;
class Template;
enum class Key;
} // namespace engine

namespace PublicTools_Kelvast {

// Marks an object whose taps count as inside the panel that ClickSpaceDetect watches.
class UnusedComponent : public engine::Component {};

namespace ExtensionMethods {

// Calls `action` once, after that much game time or that many frames; at once for 0 or less. The call is dropped when
// the host stops running first. A host that is not running now hands the call to SingletonMgr.
void DelayDoMethod(engine::Component* host, std::function<void()> action, float seconds);
void DelayDoMethod(engine::Component* host, std::function<void()> action, int frames);

// True when `parent` is `child` or among its nearest ancestors: max(5, findTime) objects are looked at.
bool FindDad(const engine::Object& child, const engine::Object& parent, int findTime);

using ObjectTest = bool (*)(const engine::Object&);
bool FindDadWhere(const engine::Object& child, int findTime, ObjectTest test);

template <class T>
bool FindDadType(const engine::Object& child, int findTime) {
    return FindDadWhere(child, findTime, [](const engine::Object& object) { return bool(object.Get<T>()); });
}

template <class T>
bool FindParentAndType(const engine::Object& target, const engine::Object* parent) {
    return FindDadType<T>(target, 5) || (parent && FindDad(target, *parent, 5));
}

// The front-most element under the pointer among those inside `canvas`.
engine::Handle<engine::Object> GetOverUI(engine::Handle<engine::Object> canvas);

struct SpaceDetection {
    engine::Handle<engine::Object> canvas;
    engine::Handle<engine::Object> anotherCanvas;
    engine::Handle<engine::Object> parentPanel;
    bool (*isInside)(const engine::Object& hit, const engine::Object* parentPanel);
    std::function<void(bool)> callback;
};
void StartSpaceDetect(engine::Component& host, SpaceDetection detection);
void StopSpaceDetect(engine::Component& host);

// From the next frame on, tells `callback` at every release of the pointer whether that was inside `parentPanel` or on
// something marked with a `T`.
template <class T>
void ClickSpaceDetect(engine::Component& host, engine::Handle<engine::Object> canvas,
                      std::function<void(bool)> callback, engine::Handle<engine::Object> parentPanel,
                      engine::Handle<engine::Object> anotherCanvas = nullptr) {
    StartSpaceDetect(host, {canvas, anotherCanvas, parentPanel, &FindParentAndType<T>, std::move(callback)});
}

void MoveRect(engine::Object& rect, engine::Vec2 offset);
void MoveRectTo(engine::Object& rect, engine::Vec2 position);
void ChangeX(engine::Object& rect, float x);
void ChangeY(engine::Object& rect, float y);

template <class T>
bool HasComponent(const engine::Component& component) {
    return bool(component.Owner().Get<T>());
}

template <class T>
engine::Handle<T> GetAddComponent(engine::Object& object) {
    return object.GetOrAdd<T>();
}

// Puts `child`, or a new copy of a template, into the middle of `parent` and listens to one of its buttons.
void ButtonInject(engine::Object& parent, engine::Object& child, engine::Button& button, std::function<void()> onClick);
void ButtonInject(engine::Object& parent, const engine::Template& childTemplate, std::string_view buttonPath,
                  std::function<void()> onClick);

// One key is held and the other went down in this frame.
bool InputCombination(engine::Key constantButton, engine::Key instantaneousButton);

} // namespace ExtensionMethods
} // namespace PublicTools_Kelvast
