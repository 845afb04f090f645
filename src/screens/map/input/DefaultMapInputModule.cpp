/*
 * Polls the current touch each frame and turns its phases into begin, move, end and click events.
 * A press stores a start point and the object under it; each later frame reports the movement
 * since the last stored point, and the release closes the drag and decides whether it was a tap.
 * Movement is measured through the pointer camera, but objects are looked up through the map
 * camera.
 */
#include "screens/map/input/DefaultMapInputModule.h"

#include "engine/core/Global.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/EventSystem.h"

namespace Tessel::Framework::MatchGame::Map {

using namespace engine;

ENGINE_COMPONENT(DefaultMapInputModule);

Camera& DefaultMapInputModule::PointerCamera() const {
    return Camera::Main() ? *Camera::Main() : *mapCamera;
}

float DefaultMapInputModule::Scale() {
    // Worked out once, at first use, and then kept. With sizes of 10 for the map camera and 5 for
    // the pointer's, the scale is 2, and a movement of 0.5 is reported as 1.
    if (!scale)
        scale = mapCamera->OrthographicSize() / PointerCamera().OrthographicSize();
    return *scale;
}

bool DefaultMapInputModule::IsPointerOnUI() {
    return Global<EventSystem>().IsPointerOverUI();
}

// From the camera's own position, so that a camera that the drag moves does not feed back into it.
Vec2 DefaultMapInputModule::GetCurrentWorldPosition() const {
    return PointerCamera().ScreenToWorldPoint(Global<Input>().PointerPosition()) - PointerCamera().Owner().Position();
}

Handle<Object> DefaultMapInputModule::ObjectUnderPointer() const {
    const auto collider = BoxCollider::At(mapCamera->ScreenToWorldPoint(Global<Input>().PointerPosition()));
    return collider ? Handle<Object>(collider->Owner()) : nullptr;
}

void DefaultMapInputModule::OnFrame(float) {
    const std::optional<Touch> touch = Global<Input>().CurrentTouch();
    if (!touch || !interactable || !mapCamera || !mapCamera->IsRunning())
        return;
    const bool isClickOnUIThisFrame = IsPointerOnUI();
    // A press that starts on the UI is ignored, but a drag already under way goes on across it, so
    // that its release still arrives.
    if (isClickOnUIThisFrame && !isDraging)
        return;

    if (touch->phase == TouchPhase::Began)
        Press();
    else if (touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled)
        Release(touch->phase == TouchPhase::Ended && !isClickOnUIThisFrame);
    else if (isDraging)
        onOnDragEvent.Raise(TakeMovement() * Scale());
}

void DefaultMapInputModule::Press() {
    lastPoint = GetCurrentWorldPosition();
    if (!std::exchange(isDraging, true))
        onBeginDragEvent.Raise(lastPoint);
    pressed = ObjectUnderPointer();
}

void DefaultMapInputModule::Release(bool isTap) {
    if (std::exchange(isDraging, false))
        onEndDragEvent.Raise(TakeMovement());
    // The pressed object is forgotten on every release, tap or not, and before the listeners run,
    // so it can't count for a later press.
    if (const Handle<Object> target = std::exchange(pressed, nullptr);
        isTap && target && target == ObjectUnderPointer())
        onClickEvent.Raise(*target);
}

Vec2 DefaultMapInputModule::TakeMovement() {
    const Vec2 point = GetCurrentWorldPosition();
    // Stores the new point as it subtracts the old one, so each stretch is counted once: from 2 to
    // 2.5 gives 0.5, and a second call at the same point gives 0.
    return point - std::exchange(lastPoint, point);
}

} // namespace Tessel::Framework::MatchGame::Map
