#pragma once

#include "engine/animation/Animatable.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

#include <optional>

namespace engine {

NAMED_ENUM(SpriteDrawMode, Simple, Sliced, Tiled);
NAMED_ENUM(MaskInteraction, None, Inside, Outside);

// Shows a sprite in the world, centred on its object.
class SpriteRenderer : public Drawable, public Animatable {
public:
    void Describe(Fields& fields) override;
    AnimatedProperty FindProperty(std::string_view name) override;

    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(Sprite value) { sprite = std::move(value); }
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    void SetFlipX(bool value) { flipX = value; }
    void SetFlipY(bool value) { flipY = value; }
    // In the object's units: the sprite's own size unless one was set.
    Vec2 Size() const { return size.value_or(sprite.WorldSize()); }
    void SetSize(Vec2 value) { size = value; }
    // Whether it shows only inside, or only outside, the active sprite masks.
    void SetMaskInteraction(MaskInteraction value) { maskInteraction = value; }

protected:
    void Draw(Painter& painter) override;

private:
    Sprite sprite;
    Color color{1, 1, 1, 1};
    float bright = 0;
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode mode = SpriteDrawMode::Simple;
    std::optional<Vec2> size;
    MaskInteraction maskInteraction = MaskInteraction::None;
};

} // namespace engine
