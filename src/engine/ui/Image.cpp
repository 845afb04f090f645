/*
 * Paints a sprite into its object's rectangle in one of several ways. Draw takes the area from
 * PaintedRect and then picks the painter call by type, with DrawWhole shared by the simple and bar
 * types.
 */
#include "engine/ui/Image.h"

namespace engine {

ENGINE_COMPONENT(Image);

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", sprite);
    fields("color", color);
    fields("type", type);
    fields("keepAspect", keepAspect);
    fields("borderScale", borderScale);
    fields("fillAmount", fill.amount);
    fields("fillMethod", fill.method);
    fields("fillReverse", fill.reverse);
    fields("fillStart", fill.startAngle);
}

AnimatedProperty Image::FindProperty(std::string_view name) {
    if (name == "sprite")
        return &sprite;
    if (name == "fillAmount")
        return &fill.amount;
    return Graphic::FindProperty(name);
}

void Image::SetNativeSize() {
    if (ShownSprite())
        Owner().SetSize(ShownSprite().Size());
}

void Image::OnAttach() {
    Graphic::OnAttach();
    // Anchors that coincide and a zero size delta mean that the object has no size of its own and
    // is not stretched by its parent. Any other object keeps its layout.
    if (Owner().AnchorMin() == Owner().AnchorMax() && Owner().SizeDelta() == Vec2(0))
        SetNativeSize();
}

Rect Image::PaintedRect() const {
    const Rect rect = Owner().LocalRect();
    if (!keepAspect)
        return rect;
    // The smaller ratio fits both sides: a 100 by 50 sprite in a 200 by 200 rectangle has ratios 2
    // and 4, and is painted 200 by 100 in the middle. Draw has already turned away an empty
    // sprite.
    const Vec2 room = rect.Size() / ShownSprite().Size();
    const Vec2 half = ShownSprite().Size() * std::min(room.x, room.y) * 0.5f;
    return {rect.Center() - half, rect.Center() + half};
}

void Image::DrawWhole(Painter& painter, const Rect& rect) const {
    const Border border = ShownSprite().Borders();
    if (!keepAspect && border.left + border.right + border.top + border.bottom > 0)
        painter.DrawSliced(ShownSprite(), rect, color, borderScale);
    else
        painter.DrawSprite(ShownSprite(), rect, color);
}

void Image::Draw(Painter& painter) {
    if (color.a <= 0 || (keepAspect && !ShownSprite()))
        return;
    Rect rect = PaintedRect();
    switch (type) {
    case ImageType::Simple: return DrawWhole(painter, rect);
    case ImageType::Tiled: return painter.DrawTiled(ShownSprite(), rect, color, borderScale);
    case ImageType::Filled: return painter.DrawFilled(ShownSprite(), rect, color, fill);
    case ImageType::Bar:
        // A rectangle from 0 to 200 with an amount of 0.25 ends at 50, and DrawWhole then fits the
        // whole picture into it.
        rect.max.x = Lerp(rect.min.x, rect.max.x, fill.amount);
        if (fill.amount > 0)
            DrawWhole(painter, rect);
    }
}

} // namespace engine
