/*
 * Turns pointer events into clicks and a press animation. A press starts the GiveWay routine,
 * which follows `held` from frame to frame, and OnDisable undoes whatever it has done to the
 * scale.
 */
#include "engine/ui/Control.h"

#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {
namespace {

constexpr float PressSeconds = 0.07f;

} // namespace

void Control::Describe(Fields& fields) {
    fields("interactable", interactable);
    fields("pressScale", pressScale);
}

bool Control::TakesInput() const {
    return interactable && IsRunning() && CanvasGroup::AllowsInput(Owner());
}

void Control::OnPointerDown(const PointerEvent&) {
    held = TakesInput();
    // While the routine still runs, another press only sets `held`. Starting again would store a
    // half-pressed scale as the rest scale.
    if (!held || pressScale == 1 || feedback)
        return;
    restScale = Owner().LocalScale();
    feedback = StartRoutine(GiveWay());
}

void Control::OnPointerUp(const PointerEvent&) {
    held = false;
}

void Control::OnPointerClick(const PointerEvent& event) {
    if (TakesInput())
        OnClick(event);
}

void Control::OnDisable() {
    if (std::exchange(pressDepth, 0.f) > 0)
        Owner().SetLocalScale(restScale);
    feedback.Stop();
    held = false;
}

Routine Control::GiveWay() {
    bool rising = false;
    do {
        co_await NextFrame();
        // Even the quickest click goes all the way down before it comes back.
        rising = !held && (rising || pressDepth == 1);
        // Clamping makes the depth reach exactly 1 and 0, which the tests here rely on. Frames of
        // 0.0175 seconds move it by a quarter each.
        pressDepth = Clamp01(pressDepth + (rising ? -1 : 1) * Time::Delta() / PressSeconds);
        Owner().SetLocalScale(restScale * Lerp(1.f, pressScale, pressDepth));
    } while (pressDepth > 0);
}

} // namespace engine
