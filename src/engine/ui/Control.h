#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

// Something the player presses. It catches the pointer in its object's rectangle, and gives way while it is held.
class Control : public Component, public ClickHandler {
public:
    // "interactable", "pressScale" (1 for no feedback).
    void Describe(Fields& fields) override;

    // Its own switch. One that is off still catches the pointer, and looks the same.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    // It is running, and neither its own switch nor a canvas group forbids input.
    bool TakesInput() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) final;

protected:
    explicit Control(float pressScale) : pressScale(pressScale) {}
    virtual void OnClick(const PointerEvent& event) = 0;
    void OnDisable() override;

private:
    Routine GiveWay();

    bool interactable = true;
    float pressScale;
    bool held = false;
    float pressDepth = 0;
    RoutineHandle feedback;
    Vec2 restScale{1, 1};
};

} // namespace engine
