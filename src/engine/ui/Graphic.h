#pragma once

#include "engine/animation/Animatable.h"
#include "engine/render/Drawable.h"

namespace engine {

// Something painted into its object's rectangle under a canvas.
class Graphic : public Drawable, public Animatable {
public:
    // "raycastTarget".
    void Describe(Fields& fields) override {
        Drawable::Describe(fields);
        fields("raycastTarget", raycastTarget);
    }
    AnimatedProperty FindProperty(std::string_view name) override { return TintProperty(name, Tint()); }

    Color GetColor() { return Tint(); }
    void SetColor(Color value) { Tint() = value; }

    // Whether its rectangle catches the pointer, which then goes to the nearest handler on or above its object.
    bool IsRaycastTarget() const { return raycastTarget; }

protected:
    explicit Graphic(bool raycastTarget) : raycastTarget(raycastTarget) {}
    virtual Color& Tint() = 0;

private:
    bool raycastTarget;
};

} // namespace engine
