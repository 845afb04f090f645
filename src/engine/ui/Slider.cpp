/*
 * Keeps a value, shows it through an optional fill and handle, and raises `changed` when it moves.
 * Clicks and drags share one path: `OnClick`, `SetValue`, `Refresh`.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace engine {

ENGINE_COMPONENT(Slider);

void Slider::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("value", value);
    fields("fill", fill);
    fields("handle", handle);
}

void Slider::SetValue(float newValue) {
    newValue = Clamp01(newValue);
    // Compared after clamping, so a drag that goes on past an end raises nothing more.
    if (std::exchange(value, newValue) == newValue)
        return;
    Refresh();
    changed.Raise(value);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (TakesInput())
        OnClick(event);
}

void Slider::OnClick(const PointerEvent& event) {
    const Rect rect = Owner().LocalRect();
    // In a rectangle from -100 to 100, a pointer at 50 gives 150 / 200 = 0.75.
    SetValue((Canvas::ScreenToLocal(Owner(), event.position).x - rect.min.x) / rect.Size().x);
}

void Slider::Refresh() {
    if (fill)
        fill->SetFillAmount(value);
    if (handle)
        handle->SetAnchors({value, 0.5f}, {value, 0.5f});
}

} // namespace engine
