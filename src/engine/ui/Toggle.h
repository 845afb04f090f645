#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Control.h"

namespace engine {

// Makes the toggles under its object exclusive: switching one on switches the others off, and a click never switches
// the last one off.
class ToggleGroup : public Component {};

// A control that each click switches on or off.
class Toggle : public Control {
public:
    Toggle() : Control(0.95f) {}

    // "isOn", and the objects "whenOn" and "whenOff", each shown only in that state.
    void Describe(Fields& fields) override;

    bool IsOn() const { return on; }
    // Raises `changed` just as a click does.
    void SetOn(bool value);
    void SetOnSilently(bool value);

    Event<bool> changed;

protected:
    void OnAttach() override { SetOnSilently(on); }

private:
    void OnClick(const PointerEvent& event) override;

    bool on = false;
    Handle<Object> whenOn;
    Handle<Object> whenOff;
};

} // namespace engine
