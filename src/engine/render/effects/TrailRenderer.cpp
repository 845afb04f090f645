/*
 * Records the object's world position each frame, forgets positions that are too old, and draws a
 * ribbon through the rest.
 */
#include "engine/render/effects/TrailRenderer.h"

#include "engine/render/Painter.h"

namespace engine {

void TrailRenderer::Describe(Fields& fields) {
    Ribbon::Describe(fields);
    fields("time", time);
}

void TrailRenderer::OnLateFrame(float dt) {
    for (Mark& mark : marks)
        mark.age += dt;
    // Ages grow towards the back, so the check can stop at the first mark young enough.
    while (!marks.empty() && marks.back().age > time)
        marks.pop_back();
    marks.push_front({Owner().Position(), 0});
}

void TrailRenderer::Draw(Painter& painter) {
    // The marks are world positions, but the width is in the object's units.
    const float scale = Length(painter.Transform().x);
    if (scale <= 0)
        return;
    std::vector<Vec2> points;
    for (const Mark& mark : marks)
        points.push_back(mark.position / scale);
    // At a scale of 2, a mark at 6 becomes 3 and is drawn at 6 again, while a width of 0.2 shows
    // as 0.4.
    painter.SetTransform(Affine::From({}, 0, Vec2(scale)));
    DrawRibbon(painter, points);
}

ENGINE_COMPONENT(TrailRenderer);

} // namespace engine
