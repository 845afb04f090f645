#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

// Lets the player drag, fling and wheel a larger `content` through its object's rectangle; the content springs back
// from beyond its ends. Give the object a `RectClip` too. While the component is disabled the content stays put.
class ScrollView : public Component, public DragHandler {
public:
    // "content", "horizontal" (in place of vertical).
    void Describe(Fields& fields) override;

    Handle<Object> Content() const { return content; }
    // How far the content is scrolled from its top or left end, and how far it can be.
    float Offset() const;
    float MaxOffset() const;
    // Jumps there, within the ends, and stops.
    void ScrollTo(float offset);
    // Scrolls so that something in the content is as near the middle as the ends allow.
    void CenterOn(const Object& item);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(float notches) override;

protected:
    void OnDisable() override;

private:
    void OnLateFrame(float dt) override;
    // The share of a movement in the view's space that goes towards the content's far end.
    float Along(Vec2 movement) const { return horizontal ? -movement.x : movement.y; }
    Rect InView(const Object& object) const;
    float Overshoot() const;
    void MoveBy(float distance);

    Handle<Object> content;
    bool horizontal = false;
    bool dragging = false;
    float draggedThisFrame = 0;
    float velocity = 0;
};

} // namespace engine
