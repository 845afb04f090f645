/*
 * Turns drags, wheel notches and leftover speed into shifts of the content's anchored position.
 * The offset isn't stored: `Offset` measures it from the rectangles each time, and changes to it
 * go through `MoveBy`. A drag event moves the content at once; `OnLateFrame` then tracks the
 * speed, springs back or flings, one of them in a frame.
 */
#include "engine/ui/ScrollView.h"

#include "engine/ui/Canvas.h"

namespace engine {
namespace {

constexpr float SpeedLeftAfterASecond = 0.135f;
constexpr float RestingSpeed = 10;
constexpr float PixelsPerNotch = 140;
// Beyond an end the content follows the pointer by this share, and returns at this rate.
constexpr float Stretch = 0.35f;
constexpr float SpringRate = 14;

} // namespace

ENGINE_COMPONENT(ScrollView);

void ScrollView::Describe(Fields& fields) {
    fields.Required("content", content);
    fields("horizontal", horizontal);
}

Rect ScrollView::InView(const Object& object) const {
    Rect rect = object.LocalRect();
    // Not by way of the world, where the view may be scaled to nothing as its window opens.
    for (const Object* step = &object; step && step != &Owner(); step = step->Parent().Get())
        rect = {step->LocalPosition() + rect.min * step->LocalScale(),
                step->LocalPosition() + rect.max * step->LocalScale()};
    return rect;
}

float ScrollView::Offset() const {
    const Rect view = Owner().LocalRect();
    const Rect inner = InView(*content);
    // In a vertical view with its top at 100, a content top at 150 gives an offset of 50.
    return Along({inner.min.x - view.min.x, inner.max.y - view.max.y});
}

float ScrollView::MaxOffset() const {
    const Vec2 excess = InView(*content).Size() - Owner().Size();
    return std::max(horizontal ? excess.x : excess.y, 0.f);
}

// Signed: with a maximum of 300, an offset of -20 gives -20, 320 gives 20, and one between the
// ends gives 0.
float ScrollView::Overshoot() const {
    return Offset() - std::clamp(Offset(), 0.f, MaxOffset());
}

void ScrollView::MoveBy(float distance) {
    content->SetAnchoredPosition(content->AnchoredPosition() + (horizontal ? Vec2(-distance, 0) : Vec2(0, distance)));
}

void ScrollView::ScrollTo(float offset) {
    velocity = 0;
    MoveBy(std::clamp(offset, 0.f, MaxOffset()) - Offset());
}

void ScrollView::CenterOn(const Object& item) {
    ScrollTo(Offset() + Along(Owner().LocalRect().Center() - InView(item).Center()));
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    dragging = true;
    velocity = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // Converting both points and subtracting them turns the screen's pixels into the view's own
    // units.
    const Vec2 moved =
        Canvas::ScreenToLocal(Owner(), event.position) - Canvas::ScreenToLocal(Owner(), event.position - event.delta);
    draggedThisFrame = Along(moved) * (Overshoot() == 0 ? 1 : Stretch);
    MoveBy(draggedThisFrame);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    dragging = false;
}

void ScrollView::OnScroll(float notches) {
    ScrollTo(Offset() - notches * PixelsPerNotch);
}

void ScrollView::OnDisable() {
    dragging = false;
    velocity = 0;
}

void ScrollView::OnLateFrame(float dt) {
    if (dragging) {
        // Taking the distance and leaving 0 lets a pointer held still lose speed, as in 1000, 600,
        // 360, so that a release after a pause doesn't fling.
        velocity = Lerp(velocity, std::exchange(draggedThisFrame, 0.f) / dt, 0.4f);
    } else if (const float overshoot = Overshoot(); std::abs(overshoot) > 0.01f) {
        velocity = 0;
        // Less than 1 is closed at once. Otherwise an overshoot of 30 at 60 frames a second
        // shrinks by 14 / 60 of itself, which is 7; the clamp keeps a long frame from passing the
        // end.
        MoveBy(std::abs(overshoot) < 1 ? -overshoot : -overshoot * Clamp01(SpringRate * dt));
    } else if (std::abs(velocity) > RestingSpeed) {
        MoveBy(velocity * dt);
        // The power makes the slowdown independent of the frame rate: 1000 falls to about 135 in a
        // second.
        velocity *= std::pow(SpeedLeftAfterASecond, dt);
    }
}

} // namespace engine
