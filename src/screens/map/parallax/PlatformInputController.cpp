/*
 * Reads the input once a frame and reports it through the callbacks given to Init. Both
 * controllers send a touch through Follow, which picks the callback by phase, and differ in how
 * they scale movement and where zooming comes from. Update comes last in each frame, with or
 * without a touch.
 */
#include "screens/map/parallax/PlatformInputController.h"

#include "engine/core/Fields.h"
#include "engine/core/Global.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

ENGINE_COMPONENT(TouchInputController);
ENGINE_COMPONENT(MouseInputController);

namespace {

// The mouse's axes count a tenth for each pixel, and for each notch of the wheel.
constexpr float MouseAxisScale = 0.1f;

// Lets callers fill in just the callbacks they need, since calling an empty std::function would
// throw.
void Call(const auto& callback, const auto&... args) {
    if (callback)
        callback(args...);
}

} // namespace

void PlatformInputController::Follow(const Touch& touch, Vec2 movement) const {
    if (touch.phase == TouchPhase::Began)
        Call(callbacks.Begin);
    else if (touch.phase == TouchPhase::Moved)
        Call(callbacks.Move, movement);
    else if (touch.phase != TouchPhase::Stationary)
        Call(callbacks.End);
}

void TouchInputController::Describe(Fields& f) {
    // Must not be 0, as movement and pinches are divided by it. At 50, a movement of 10 pixels
    // becomes 0.2.
    f("rate", rate);
}

void TouchInputController::OnFrame(float) {
    if (const std::optional<Touch> touch = Global<Input>().CurrentTouch())
        OnTouches({&*touch, 1});
    Call(callbacks.Update);
}

void TouchInputController::OnTouches(std::span<const Touch> touches) {
    if (touches.size() == 1) {
        Follow(touches[0], touches[0].delta / rate);
    } else if (touches.size() > 1 && touches[0].phase == TouchPhase::Moved && touches[1].phase == TouchPhase::Moved) {
        const float distance = Distance(touches[0].position, touches[1].position);
        // Reports the change in distance, not the distance: fingers going from 100 to 150 pixels
        // apart give 1 at a rate of 50.
        Call(callbacks.Scale, (distance - std::exchange(lastScaleDistance, distance)) / rate);
    }
}

void MouseInputController::OnFrame(float) {
    const Input& input = Global<Input>();
    if (const std::optional<Touch> touch = input.CurrentTouch())
        Follow(*touch, touch->delta * MouseAxisScale);
    if (input.Wheel() != 0)
        Call(callbacks.Scale, input.Wheel() * MouseAxisScale);
    Call(callbacks.Update);
}

} // namespace Tessel::Framework::MatchGame
