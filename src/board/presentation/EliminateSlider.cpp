/*
 * Maps a value onto the fill amount of an image and tells listeners of each change. Animation goes
 * through SetValue on every step, so listeners and overriding classes see the values in between.
 */
#include "board/presentation/EliminateSlider.h"

#include "engine/core/Fields.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace EliminateModule {

ENGINE_COMPONENT(EliminateSlider);

void EliminateSlider::Describe(Fields& fields) {
    fields("background", background);
    fields("fill", fill);
    fields("value", value);
    fields("min", min);
    fields("max", max);
}

void EliminateSlider::OnEnable() {
    if (fill && fill->Type() != ImageType::Bar)
        fill->SetType(ImageType::Filled);
    // Describe binds the value without going through SetValue, so the image is brought up to date
    // here.
    ShowValue();
}

void EliminateSlider::SetValue(float newValue) {
    if (newValue == value)
        return;
    value = newValue;
    ShowValue();
    onValueChanged.Raise(value);
}

void EliminateSlider::ShowValue() {
    // With min 0.1 and max 0.9, a value of 0.25 fills 0.3 of the image.
    if (fill)
        fill->SetFillAmount(min + (max - min) * value);
}

void EliminateSlider::SetValueWithAnimation(float target) {
    // An older glide would go on writing its own values against the new one.
    move.Stop();
    // An inactive object takes the target at once instead of starting a routine.
    if (Owner().IsActive())
        move = StartRoutine(Move(value, target));
    else
        SetValue(target);
}

Routine EliminateSlider::Move(float from, float to) {
    constexpr float step = 0.02f;
    for (float t = step; t < 1 && value != to; t += step) {
        SetValue(Lerp(from, to, t));
        co_await NextFrame();
    }
    SetValue(to); // the last step of the sum may miss it by a rounding error
}

} // namespace EliminateModule
