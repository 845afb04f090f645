/*
 * Paints one sprite centred on its object. `Draw` mirrors, brightens and masks first, then paints
 * in the chosen mode, working from the fields that `Describe` names. `FindProperty` hands out
 * pointers into the same fields, so a value written there shows at the next `Draw`.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Painter.h"

namespace engine {

void SpriteRenderer::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("sprite", sprite);
    fields("color", color);
    fields("bright", bright);
    fields("flipX", flipX);
    fields("flipY", flipY);
    fields("mode", mode);
    fields("size", size);
    fields("maskInteraction", maskInteraction);
}

AnimatedProperty SpriteRenderer::FindProperty(std::string_view name) {
    if (name == "sprite")
        return &sprite;
    if (name == "bright")
        return &bright;
    return TintProperty(name, color);
}

void SpriteRenderer::Draw(Painter& painter) {
    // A set size lets an empty sprite through; without one its rectangle would be zero.
    if (color.a <= 0 || (!sprite && !size))
        return;
    // Multiplied on the right, the mirror acts first, about the object's own centre.
    if (flipX || flipY)
        painter.SetTransform(painter.Transform() * Affine{{flipX ? -1 : 1, 0}, {0, flipY ? -1 : 1}, {0, 0}});
    painter.Brighten(bright);
    const bool masked = maskInteraction != MaskInteraction::None;
    if (masked)
        painter.PushSpriteMask(maskInteraction == MaskInteraction::Inside);

    const Rect rect = CentredRect(Size());
    switch (mode) {
    case SpriteDrawMode::Simple: painter.DrawSprite(sprite, rect, color); break;
    // The factor is 0.01, so 20 pixels make 0.2 units.
    case SpriteDrawMode::Sliced: painter.DrawSliced(sprite, rect, color, 1 / Sprite::PixelsPerUnit); break;
    case SpriteDrawMode::Tiled: painter.DrawTiled(sprite, rect, color, 1 / Sprite::PixelsPerUnit); break;
    }

    if (masked)
        painter.PopClip();
}

ENGINE_COMPONENT(SpriteRenderer);

} // namespace engine
