#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class Canvas;
class ColliderRaycaster;

// Turns the touch into presses, clicks and drags for whatever is under it; `Global<EventSystem>()`. Canvases come
// first, front to back, and then the colliders that a camera with a `ColliderRaycaster` sees.
class EventSystem {
public:
    // How far the pointer moves, in pixels, before a press becomes a drag.
    static constexpr float DragThreshold = 24;

    // Once a frame, after the input was updated.
    void Process();

    // The frontmost object of any canvas that catches the pointer there.
    Handle<Object> UIAt(Vec2 screen) const;
    // The same, or else a collider's object.
    Handle<Object> HitAt(Vec2 screen) const;
    bool IsPointerOverUI() const;
    // The object whose handler a click there would reach; none while a canvas group forbids it.
    Handle<Object> ClickTargetAt(Vec2 screen) const;

private:
    friend class Canvas;
    friend class ColliderRaycaster;

    void Press();
    void Move();
    void Release(bool cancelled);
    void EndPress();

    std::vector<Handle<Canvas>> canvases;
    std::vector<Handle<ColliderRaycaster>> raycasters;

    PointerEvent pointer;
    Handle<Component> clickHandler;
    Handle<Component> dragHandler;
    bool dragging = false;
};

} // namespace engine
