#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Control.h"

namespace engine {

class Image;

// A value from 0 to 1 across its object's width, which the player may click or drag while it is interactable.
class Slider : public Control, public DragHandler {
public:
    Slider() : Control(1) {}

    // "value", the `Image` "fill" whose fill amount shows it, and the object "handle" that is anchored at it.
    void Describe(Fields& fields) override;

    float Value() const { return value; }
    void SetValue(float newValue);

    void OnDrag(const PointerEvent& event) override;

    Event<float> changed;

protected:
    void OnAttach() override { Refresh(); }

private:
    void OnClick(const PointerEvent& event) override;
    void Refresh();

    float value = 0;
    Handle<Image> fill;
    Handle<Object> handle;
};

} // namespace engine
