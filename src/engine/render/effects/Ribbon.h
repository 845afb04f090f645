#pragma once

#include "engine/animation/Animatable.h"
#include "engine/animation/Curve.h"
#include "engine/render/Drawable.h"

#include <span>

namespace engine {

// What lines and trails share: a picture stretched along a row of points, with a width and a colour that vary from
// the first point to the last. The sprite's x axis runs along the ribbon.
class Ribbon : public Drawable, public Animatable {
public:
    void Describe(Fields& fields) override;
    AnimatedProperty FindProperty(std::string_view name) override;

protected:
    // With a `tileLength` above 0 the sprite repeats, shifted by `phase` tiles.
    void DrawRibbon(Painter& painter, std::span<const Vec2> points, float tileLength = 0, float phase = 0) const;

private:
    Sprite sprite;
    float width = 0.2f;
    Curve widthCurve = Curve(1);
    Color color{1, 1, 1, 1};
    Gradient gradient;
};

} // namespace engine
