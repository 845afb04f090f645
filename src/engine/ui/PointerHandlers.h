#pragma once

#include "engine/scene/Object.h"

namespace engine {

// In pixels of the screen.
struct PointerEvent {
    Vec2 position{0, 0};
    // Since the last frame.
    Vec2 delta{0, 0};
    Vec2 pressPosition{0, 0};
    // What the pointer went down on.
    Handle<Object> pressed;
};

// For a component that takes presses on its object and the descendants.
class ClickHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    // The press is over: released, cancelled or turned into a drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    // Released over the same handler, without a drag in between.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~ClickHandler() = default;
};

// For a component that takes drags that begin on its object or the descendants.
class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    // The mouse wheel; away from the player is positive.
    virtual void OnScroll(float /*notches*/) {}

protected:
    ~DragHandler() = default;
};

} // namespace engine
