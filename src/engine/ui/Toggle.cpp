/*
 * Holds an on or off state, shows the object that belongs to it, and on switching on turns off the
 * other toggles of its group.
 */
#include "engine/ui/Toggle.h"

namespace engine {

ENGINE_COMPONENT(Toggle);
ENGINE_COMPONENT(ToggleGroup);

void Toggle::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("isOn", on);
    fields("whenOn", whenOn);
    fields("whenOff", whenOff);
}

void Toggle::SetOn(bool value) {
    if (value == on)
        return;
    // The others get `SetOn(false)`, which skips the group branch, so the calls don't spread.
    // Their listeners hear false before this one's hear true.
    SetOnSilently(value);
    if (const auto group = Owner().GetInParents<ToggleGroup>(); group && value)
        for (const Handle<Toggle>& other : group->Owner().GetAllInChildren<Toggle>())
            if (other && other != this)
                other->SetOn(false);
    changed.Raise(value);
}

void Toggle::SetOnSilently(bool value) {
    on = value;
    if (whenOn)
        whenOn->SetActive(on);
    if (whenOff)
        whenOff->SetActive(!on);
}

void Toggle::OnClick(const PointerEvent&) {
    // Only clicks are held back in a group; `SetOn(false)` from code still works.
    if (!on || !Owner().GetInParents<ToggleGroup>())
        SetOn(!on);
}

} // namespace engine
