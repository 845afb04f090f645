/*
 * Draws a ribbon through points set from outside, with a picture that can repeat and scroll along
 * it.
 */
#include "engine/render/effects/LineRenderer.h"

#include "engine/render/Painter.h"

namespace engine {

void LineRenderer::Describe(Fields& fields) {
    Ribbon::Describe(fields);
    fields("points", points);
    fields("worldSpace", worldSpace);
    fields("tileLength", tileLength);
}

void LineRenderer::OnAnimate(float dt) {
    // Counted in tiles; whole tiles look alike, so dropping them keeps the number small and
    // precise.
    if (tileLength > 0)
        scrolled = std::fmod(scrolled + SharedMaterial().GetFloat("_Speed") * dt / tileLength, 1.f);
}

void LineRenderer::Draw(Painter& painter) {
    if (worldSpace)
        painter.SetTransform({});
    DrawRibbon(painter, points, tileLength, scrolled + SharedMaterial().TextureOffset().x);
}

ENGINE_COMPONENT(LineRenderer);

} // namespace engine
