#pragma once

#include "engine/render/Painter.h"
#include "engine/ui/Graphic.h"

namespace engine {

// `Simple` stretches the sprite, or nine-slices it when it has borders. `Filled` shows a share of that. `Bar` is a
// whole picture that is only a share of the width wide, so that both its ends stay round.
NAMED_ENUM(ImageType, Simple, Tiled, Filled, Bar);

// A sprite in a rectangle; without one, plain colour. An object that has no size gets the sprite's.
class Image : public Graphic {
public:
    Image() : Graphic(true) {}

    // "sprite", "color", "type", "keepAspect", "borderScale", "fillAmount", "fillMethod", "fillReverse", "fillStart".
    void Describe(Fields& fields) override;
    AnimatedProperty FindProperty(std::string_view name) override;

    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(Sprite value) { sprite = std::move(value); }
    // Shown in place of the sprite until it is set empty again.
    void SetOverrideSprite(Sprite value) { overrideSprite = std::move(value); }
    const Sprite& ShownSprite() const { return overrideSprite ? overrideSprite : sprite; }
    // Gives the object the size of the shown sprite.
    void SetNativeSize();

    ImageType Type() const { return type; }
    void SetType(ImageType value) { type = value; }
    float FillAmount() const { return fill.amount; }
    void SetFillAmount(float value) { fill.amount = Clamp01(value); }

protected:
    void OnAttach() override;
    void Draw(Painter& painter) override;
    Color& Tint() override { return color; }

private:
    Rect PaintedRect() const;
    void DrawWhole(Painter& painter, const Rect& rect) const;

    Sprite sprite;
    Sprite overrideSprite;
    Color color;
    ImageType type = ImageType::Simple;
    Fill fill;
    float borderScale = 1;
    // Fits the sprite into the rectangle without stretching it. Such an image shows nothing while it has no sprite.
    bool keepAspect = false;
};

} // namespace engine
