#pragma once

#include "engine/animation/Animatable.h"
#include "engine/scene/Component.h"

namespace engine {

// Fades everything on and under its object, and decides whether any of it takes input.
class CanvasGroup : public Component, public Animatable {
public:
    // Whether every group on and above the object lets it react to the pointer.
    static bool AllowsInput(const Object& object);

    // "opacity", "interactable", "blocksRaycasts".
    void Describe(Fields& fields) override;
    AnimatedProperty FindProperty(std::string_view name) override;

    float Opacity() const { return opacity; }
    void SetOpacity(float value) { opacity = value; }
    // When false, the pointer is still caught but nothing reacts.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    // When false, the pointer passes through to what is behind.
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }
    // A window's own hold on input while it comes and goes, apart from what the game sets.
    void SetLocked(bool value) { locked = value; }

private:
    float opacity = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool locked = false;
};

} // namespace engine
