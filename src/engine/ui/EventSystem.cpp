/*
 * Sends the pointer's presses, clicks, drags and scrolling to handlers on the object hit or above
 * it. Process passes the touch's phase to Press, Move or Release, which share the pointer data and
 * the two handlers chosen at the press. A press ends either as a click or, once the pointer has
 * moved far enough, by becoming a drag. Canvases and raycasters add themselves to the lists
 * searched here and take themselves out.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ColliderRaycaster.h"

namespace engine {
namespace {

// The nearest running handler on or above the object, unless a canvas group forbids it to react.
template <class Handler>
Handle<Component> FindHandler(Handle<Object> object) {
    // The nearest running handler settles the search: if a group forbids it, the result is null
    // and handlers further up are not tried.
    for (; object; object = object->Parent())
        for (int i = 0; i < object->ComponentCount(); ++i)
            if (Component& component = object->ComponentAt(i);
                component.IsRunning() && dynamic_cast<Handler*>(&component))
                return CanvasGroup::AllowsInput(*object) ? Handle<Component>(component) : nullptr;
    return nullptr;
}

template <class Handler, class Param, class Argument>
void Tell(Handle<Component> component, void (Handler::*method)(Param), const Argument& argument) {
    // Handlers are kept from the press until later events and may have stopped in between, so this
    // is checked at every call.
    if (component && component->IsRunning())
        LogExceptions([&] { (dynamic_cast<Handler&>(*component).*method)(argument); });
}

// Tuples compare from left to right, so an overlay comes after every canvas with a camera,
// whatever their depths and sorting keys. Depth decides next, and the sorting key last.
auto PaintingOrder(const Canvas& canvas) {
    const Camera* camera = canvas.WorldCamera();
    return std::tuple(canvas.IsOverlay(), camera ? camera->Depth() : 0.f, canvas.SortingKey());
}

} // namespace

void EventSystem::Process() {
    const Input& input = Global<Input>();
    // Scrolling is handled before the return below, so the wheel works without a touch.
    if (input.Wheel() != 0)
        Tell(FindHandler<DragHandler>(HitAt(input.PointerPosition())), &DragHandler::OnScroll, input.Wheel());

    const std::optional<Touch> touch = input.CurrentTouch();
    if (!touch)
        return;
    pointer.position = touch->position;
    pointer.delta = touch->delta;
    if (touch->phase == TouchPhase::Began)
        Press();
    else if (touch->phase == TouchPhase::Moved)
        Move();
    else if (touch->phase != TouchPhase::Stationary)
        Release(touch->phase == TouchPhase::Canceled);
}

Handle<Object> EventSystem::UIAt(Vec2 screen) const {
    std::vector<const Canvas*> stack;
    for (const Handle<Canvas>& canvas : canvases) {
        const Camera* camera = canvas->WorldCamera();
        // Canvases that don't sort themselves are covered by the hit test of an outer one. Those
        // whose camera is stopped or draws into a texture are not on the screen.
        if (canvas->SortsItself() && (!camera || (camera->IsRunning() && !camera->TargetTexture())))
            stack.push_back(canvas.Get());
    }
    std::ranges::stable_sort(stack, {}, [](const Canvas* canvas) { return PaintingOrder(*canvas); });
    // The sort puts the frontmost canvas last, so the walk goes backwards. Among equals, the one
    // enabled last is asked first.
    for (auto canvas = stack.rbegin(); canvas != stack.rend(); ++canvas)
        if (const Handle<Object> hit = (*canvas)->HitTest(screen))
            return hit;
    return nullptr;
}

Handle<Object> EventSystem::HitAt(Vec2 screen) const {
    Handle<Object> hit = UIAt(screen);
    for (auto raycaster = raycasters.rbegin(); !hit && raycaster != raycasters.rend(); ++raycaster)
        hit = (*raycaster)->HitTest(screen);
    return hit;
}

bool EventSystem::IsPointerOverUI() const {
    return static_cast<bool>(UIAt(Global<Input>().PointerPosition()));
}

Handle<Object> EventSystem::ClickTargetAt(Vec2 screen) const {
    const Handle<Component> handler = FindHandler<ClickHandler>(HitAt(screen));
    return handler ? Handle<Object>(handler->Owner()) : nullptr;
}

void EventSystem::Press() {
    pointer.pressPosition = pointer.position;
    pointer.pressed = HitAt(pointer.position);
    // The two handlers may be on different objects, such as a button inside something that can be
    // dragged. Which of them gets the gesture is decided in Move.
    clickHandler = FindHandler<ClickHandler>(pointer.pressed);
    dragHandler = FindHandler<DragHandler>(pointer.pressed);
    dragging = false;
    Tell(clickHandler, &ClickHandler::OnPointerDown, pointer);
}

void EventSystem::Move() {
    // With a threshold of 24, a pointer 23 pixels from the press is still pressing, and at 24 the
    // drag begins. EndPress clears the click handler, so a gesture that became a drag cannot also
    // click.
    if (!dragging && dragHandler && Distance(pointer.position, pointer.pressPosition) >= DragThreshold) {
        dragging = true;
        EndPress();
        Tell(dragHandler, &DragHandler::OnBeginDrag, pointer);
    }
    if (dragging)
        Tell(dragHandler, &DragHandler::OnDrag, pointer);
}

void EventSystem::Release(bool cancelled) {
    // EndPress clears the click handler, so it is copied first. The click follows OnPointerUp, and
    // only if the same handler is still found under the pointer.
    const Handle<Component> pressed = clickHandler;
    EndPress();
    if (!cancelled && pressed && pressed == FindHandler<ClickHandler>(HitAt(pointer.position)))
        Tell(pressed, &ClickHandler::OnPointerClick, pointer);
    if (std::exchange(dragging, false))
        Tell(dragHandler, &DragHandler::OnEndDrag, pointer);
    dragHandler = nullptr;
}

void EventSystem::EndPress() {
    // The handler is cleared before it is told, so each press gets at most one OnPointerUp.
    Tell(std::exchange(clickHandler, nullptr), &ClickHandler::OnPointerUp, pointer);
}

} // namespace engine
