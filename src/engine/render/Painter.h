#pragma once

#include "engine/core/Math.h"
#include "engine/core/NamedEnum.h"
#include "engine/render/Material.h"
#include "engine/render/Region.h"
#include "engine/render/Sprite.h"

#include <span>
#include <vector>

namespace engine {

struct DrawList;
class TextLayout;
struct TextLook;

NAMED_ENUM(FillMethod, Horizontal, Vertical, Radial);

// The part of a picture to show.
struct Fill {
    FillMethod method = FillMethod::Horizontal;
    float amount = 1;
    // Grows from the right, from the top or anticlockwise, in place of from the left, the bottom or clockwise.
    bool reverse = false;
    // Where a radial fill starts, in degrees anticlockwise from the right.
    float startAngle = 90;
};

// A corner of a polygon. `uv` runs from 0 to 1 over the sprite, with y up.
struct Corner {
    Vec2 position;
    Vec2 uv;
    Color color;
};

// Records pictures and text as triangles, batched by texture. Shapes are given in the coordinates of the current
// transform. An empty sprite paints plain colour. Clipping cuts the triangles, so it never breaks a batch.
class Painter {
public:
    // `resolution` is the number of real pixels to a screen pixel, which sets the size glyphs are rendered at.
    Painter(DrawList& list, const Affine& worldToScreen, float resolution = 1);

    void SetTransform(const Affine& localToWorld);
    const Affine& Transform() const { return localToWorld; }
    void SetMaterial(const Material& material);
    // Multiplies the alpha of everything painted.
    void SetOpacity(float value) { opacity = value; }
    float Opacity() const { return opacity; }
    // Overrides the material until the next `SetMaterial`.
    void SetAdditive(bool value) { additive = value; }
    // Adds to the material's brightness until the next `SetMaterial`.
    void Brighten(float amount) { brightness += amount; }

    // Limits painting to the upright bounds of a rectangle, within any earlier limit, until `PopClip`.
    void PushClip(const Rect& rect);
    // Limits painting to the inside or the outside of the sprite masks until `PopClip`.
    void PushSpriteMask(bool inside);
    void PopClip();
    void SetSpriteMasks(Region region) { spriteMasks = std::move(region); }

    void DrawSprite(const Sprite& sprite, const Rect& rect, Color color);
    // Nine-slice. A pixel of border is `unitsPerPixel` wide, or less where the rectangle is too small.
    void DrawSliced(const Sprite& sprite, const Rect& rect, Color color, float unitsPerPixel = 1);
    // Repeats the sprite from the bottom left corner.
    void DrawTiled(const Sprite& sprite, const Rect& rect, Color color, float unitsPerPixel = 1);
    // A straight fill of a sprite with borders is cut from its nine-slice picture.
    void DrawFilled(const Sprite& sprite, const Rect& rect, Color color, const Fill& fill);
    // A convex polygon.
    void DrawPolygon(const Sprite& sprite, std::span<const Corner> corners);
    // A layout's pixels are units, and the middle of its box is at `centre`.
    void DrawText(const TextLayout& layout, Vec2 centre, const TextLook& look);

private:
    void DrawPart(const Sprite& sprite, const Rect& rect, const Rect& part, Color color);
    void DrawGlyphs(const TextLayout& layout, Vec2 centre, float outline, Color top, Color bottom);
    void DrawRepeated(const Sprite& sprite, const Rect& rect, Vec2 tile, Vec2 phase, Color color);
    void DrawSector(const Sprite& sprite, const Rect& rect, Color color, const Fill& fill);
    void DrawSlices(const Sprite& sprite, const Rect& rect, const Rect& shown, Color color, float unitsPerPixel);
    void Place(const std::shared_ptr<Texture>& texture, const Rect& uv, std::span<const Corner> corners);
    void Record(const std::shared_ptr<Texture>& texture, std::span<const Corner> corners);
    void RecordLayer(std::span<const Corner> corners, float light, bool covers);
    void PushRegion(const Region& region);
    Rect ScreenBounds(const Rect& rect) const;

    DrawList& list;
    Affine worldToScreen;
    Affine localToWorld;
    Affine localToScreen;
    float resolution;
    float opacity = 1;

    bool additive = false;
    bool grey = false;
    float brightness = 0;
    Vec2 textureOffset{};
    // What a mask material leaves of the screen.
    std::optional<Region> uncut;

    Region spriteMasks;
    std::vector<Region> clips;
    std::vector<Corner> placed;
};

} // namespace engine
