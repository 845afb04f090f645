/*
 * Turns sprites, fills and text into screen triangles and appends them to a draw list. The shape
 * methods split their work into convex polygons with uv from 0 to 1, which reach `Place` to be
 * transformed and clipped; `Record` then picks the batch and `RecordLayer` writes vertices and
 * indices. Transform, material, opacity and clips are read at the moment of drawing, so they must
 * be set before it and do not alter what is already recorded.
 */
#include "engine/render/Painter.h"

#include "engine/core/Global.h"
#include "engine/render/Texture.h"
#include "engine/render/text/Fonts.h"
#include "engine/render/text/TextLayout.h"

namespace engine {
namespace {

constexpr Rect Screen{{0, 0}, ScreenSize};
constexpr Rect Whole{{0, 0}, {1, 1}};

// Corners run around the rectangle from its bottom left. The order matters, because cutting walks
// from each corner to the next and `RecordLayer` fans triangles out from the first.
std::array<Corner, 4> Quad(const Rect& rect, const Rect& uv, Color top, Color bottom) {
    return {{{rect.min, uv.min, bottom},
             {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, bottom},
             {rect.max, uv.max, top},
             {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, top}}};
}

Rect BoundsOf(std::span<const Corner> corners) {
    // Starting from the first corner keeps the origin out of the bounds, but needs at least one
    // corner.
    Rect bounds{corners[0].position, corners[0].position};
    for (const Corner& corner : corners) {
        bounds.min = {std::min(bounds.min.x, corner.position.x), std::min(bounds.min.y, corner.position.y)};
        bounds.max = {std::max(bounds.max.x, corner.position.x), std::max(bounds.max.y, corner.position.y)};
    }
    return bounds;
}

// The part of a convex polygon on one side (+1 or -1) of an upright or level line.
std::vector<Corner> CutAt(const std::vector<Corner>& polygon, int axis, float line, float side) {
    std::vector<Corner> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Corner& a = polygon[i];
        const Corner& b = polygon[(i + 1) % polygon.size()];
        // A depth is positive on the side that is kept and zero on the line itself.
        const float depthA = (a.position[axis] - line) * side, depthB = (b.position[axis] - line) * side;
        if (depthA >= 0)
            kept.push_back(a);
        // An edge that merely ends on the line gives a product of zero, so its corner is not added
        // twice.
        if (depthA * depthB < 0) {
            // With a at 10, b at 30, the line at 15 and side 1, the depths are -5 and 15, so t is
            // 0.25 and the new corner lies at 15.
            const float t = depthA / (depthA - depthB);
            kept.push_back({Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)});
            // Interpolation may round slightly off the line, so the exact value is put back.
            kept.back().position[axis] = line;
        }
    }
    return kept;
}

// Keeps what is above both minimums and below both maximums. The result stays convex, but may have
// fewer than three corners, which `Record` ignores.
std::vector<Corner> CutTo(std::vector<Corner> polygon, const Rect& rect) {
    for (int axis : {0, 1})
        polygon = CutAt(CutAt(polygon, axis, rect.min[axis], 1), axis, rect.max[axis], -1);
    return polygon;
}

// The piece of `uv` that belongs to the piece `shown` of `rect`.
Rect UvOf(const Rect& shown, const Rect& rect, const Rect& uv) {
    // Divides by the size of `rect`, so it must have an area; callers make sure by testing the
    // overlap first. If `rect` spans 0 to 100, `uv` 0 to 1 and `shown` 25 to 50, the result spans
    // 0.25 to 0.5.
    const Vec2 scale = uv.Size() / rect.Size();
    return {uv.min + (shown.min - rect.min) * scale, uv.min + (shown.max - rect.min) * scale};
}

// Glyphs are rendered a little larger than they show, in few sizes, so that a growing text reuses them.
} // namespace

// The draw list is held by reference and must outlive the painter.
Painter::Painter(DrawList& list, const Affine& worldToScreen, float resolution)
    : list(list), worldToScreen(worldToScreen), localToScreen(worldToScreen), resolution(resolution) {}

void Painter::SetTransform(const Affine& value) {
    localToWorld = value;
    localToScreen = worldToScreen * value;
}

// Sets all material state anew, so nothing of the previous material lingers.
void Painter::SetMaterial(const Material& material) {
    const Shader shader = material.GetShader();
    additive = shader == Shader::Additive;
    grey = shader == Shader::Grey;
    brightness = shader == Shader::Brighten ? material.GetFloat("_Bright") : 0;
    textureOffset = material.TextureOffset();
    uncut.reset();
    // The mask is stretched over the whole screen, not over the shape being painted, and what it
    // covers is removed. Without a mask sprite nothing is cut.
    if (const Sprite mask = material.MaskTexture(); mask && shader == Shader::Mask)
        uncut = Region(Screen).Without(mask.GetTexture()->Coverage(mask.Uv(), 0.5f).Placed(Screen));
}

// A turned rectangle gets the upright box around it: a unit square at 45 degrees gives one about
// 1.41 wide.
Rect Painter::ScreenBounds(const Rect& rect) const {
    auto corners = Quad(rect, {}, {}, {});
    for (Corner& corner : corners)
        corner.position = localToScreen.Point(corner.position);
    return BoundsOf(corners);
}

// Each entry is already cut to the one below it, so the top of the stack alone is the whole limit,
// and popping restores the previous one.
void Painter::PushRegion(const Region& region) {
    clips.push_back(clips.empty() ? region : region.Intersection(clips.back()));
}

void Painter::PushClip(const Rect& rect) {
    PushRegion(Region(ScreenBounds(rect)));
}

// Takes the masks as they are now; setting others later leaves this limit alone. With no masks,
// the inside is empty and the outside is the full screen.
void Painter::PushSpriteMask(bool inside) {
    PushRegion(inside ? spriteMasks : Region(Screen).Without(spriteMasks));
}

// Must match an earlier push, since the stack may not be empty here.
void Painter::PopClip() {
    clips.pop_back();
}

// A scrolled sprite is a tiling whose tile is as large as the rectangle, so what leaves on one
// side returns on the other.
void Painter::DrawSprite(const Sprite& sprite, const Rect& rect, Color color) {
    if (textureOffset == Vec2(0))
        DrawPart(sprite, rect, Whole, color);
    else
        DrawRepeated(sprite, rect, rect.Size(), textureOffset, color);
}

void Painter::DrawPart(const Sprite& sprite, const Rect& rect, const Rect& part, Color color) {
    DrawPolygon(sprite, Quad(rect, part, color, color));
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& rect, Color color, float unitsPerPixel) {
    DrawSlices(sprite, rect, rect, color, unitsPerPixel);
}

// `rect` sets where the nine cells lie and `shown` trims them, so a partial fill does not squeeze
// the borders.
void Painter::DrawSlices(const Sprite& sprite, const Rect& rect, const Rect& shown, Color color, float unitsPerPixel) {
    const Border border = sprite.Borders();
    const Vec2 low(border.left, border.bottom), high(border.right, border.top);
    // Both axes give way alike, so that round corners stay round.
    for (int axis : {0, 1})
        if (const float both = low[axis] + high[axis]; both > 0)
            unitsPerPixel = std::min(unitsPerPixel, rect.Size()[axis] / both);

    // At least one pixel, so that an empty sprite does not divide by zero below.
    const Vec2 size = glm::max(sprite.Size(), Vec2(1));
    // Borders of 10 and 10 in a width of 15 scale by 0.75 to 7.5 each, which leaves the middle
    // column without width.
    const Vec2 places[] = {rect.min, rect.min + low * unitsPerPixel, rect.max - high * unitsPerPixel, rect.max};
    const Vec2 uvs[] = {Vec2(0), low / size, 1.f - high / size, Vec2(1)};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const Vec2* lines) {
                return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            // Cells without an area are skipped, so a sprite without borders is painted as its
            // middle cell alone.
            if (const auto part = Overlap(cell(places), shown))
                DrawPart(sprite, *part, UvOf(*part, cell(places), cell(uvs)), color);
        }
    }
}

void Painter::DrawTiled(const Sprite& sprite, const Rect& rect, Color color, float unitsPerPixel) {
    DrawRepeated(sprite, rect, sprite ? sprite.Size() * unitsPerPixel : rect.Size(), textureOffset, color);
}

void Painter::DrawRepeated(const Sprite& sprite, const Rect& rect, Vec2 tile, Vec2 phase, Color color) {
    // A tile without size would divide by zero below.
    if (tile.x <= 0 || tile.y <= 0)
        return;
    // Only the fraction of the phase counts, and -0.25 acts as 0.75. For a rectangle from 0 to
    // 100, a tile of 40 and a phase of 0.25, tiling starts at -10 and takes three columns, with
    // the first and last trimmed.
    const Vec2 start = rect.min - glm::fract(phase) * tile;
    const glm::ivec2 count = glm::ceil((rect.max - start) / tile);
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            const Rect cell{start + Vec2(column, row) * tile, start + Vec2(column + 1, row + 1) * tile};
            if (const auto part = Overlap(cell, rect))
                DrawPart(sprite, *part, UvOf(*part, cell, Whole), color);
        }
    }
}

void Painter::DrawFilled(const Sprite& sprite, const Rect& rect, Color color, const Fill& fill) {
    if (fill.method == FillMethod::Radial)
        return DrawSector(sprite, rect, color, fill);
    const int axis = fill.method == FillMethod::Horizontal ? 0 : 1;
    // Filling 0.3 of a rectangle from 0 to 200 shows 0 to 60, or 140 to 200 in reverse.
    const float length = rect.Size()[axis] * Clamp01(fill.amount);
    Rect shown = rect;
    if (fill.reverse)
        shown.min[axis] = rect.max[axis] - length;
    else
        shown.max[axis] = rect.min[axis] + length;
    DrawSlices(sprite, rect, shown, color, 1);
}

void Painter::DrawSector(const Sprite& sprite, const Rect& rect, Color color, const Fill& fill) {
    const auto cornerAt = [&](Vec2 uv) { return Corner{rect.min + uv * rect.Size(), uv, color}; };
    const auto edgeAt = [&](float degrees) {
        const Vec2 direction = Rotated({1, 0}, degrees);
        // Dividing by the longer component pushes the direction out to the edge of the unit
        // square: 45 degrees lands on uv (1, 1).
        return cornerAt(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    const float sweep = 360 * Clamp01(fill.amount);
    // The sweep is always walked anticlockwise, so a clockwise fill begins at its far end. A
    // quarter from 90 degrees runs from 0 to 90, the top right.
    float from = fill.reverse ? fill.startAngle : fill.startAngle - sweep;
    const float end = from + sweep;
    // One triangle for each side of the rectangle that the sector touches.
    for (float corner = std::floor((from - 45) / 90) * 90 + 135; from < end; corner += 90) {
        // The corners lie at 45, 135 degrees and so on, and the loop starts at the first one
        // beyond `from`. A sweep from 0 to 90 gives triangles for 0 to 45 and 45 to 90.
        const float to = std::min(corner, end);
        DrawPolygon(sprite, std::array{cornerAt(Vec2(0.5f)), edgeAt(from), edgeAt(to)});
        from = to;
    }
}

void Painter::DrawPolygon(const Sprite& sprite, std::span<const Corner> corners) {
    // The grey texture holds just this sprite's area, so its uv is the whole of it. The corner
    // colours are greyed later, in `RecordLayer`.
    if (grey && sprite)
        return Place(sprite.GetTexture()->Grey(sprite.Uv()), Whole, corners);
    Place(sprite.GetTexture(), sprite.Uv(), corners);
}

void Painter::DrawText(const TextLayout& layout, Vec2 centre, const TextLook& look) {
    const float outline = look.outline * layout.Shrinkage();
    // Opacity is applied here and again in `RecordLayer`: at 0.5 with opaque text, shadow and
    // outline drop to a quarter.
    const auto drawBehind = [&](Vec2 offset, Color color) {
        // The outlines of neighbours overlap and show through the letters, so they fade out sooner.
        color.a *= look.color.a * look.color.a * opacity;
        DrawGlyphs(layout, centre + offset, outline, color, color);
    };
    // Shadow, outline and letters go in this order because later triangles cover earlier ones.
    if (look.shadow != Vec2(0))
        drawBehind(look.shadow * layout.Shrinkage(), look.shadowColor);
    if (outline > 0)
        drawBehind({}, look.outlineColor);
    DrawGlyphs(layout, centre, 0, look.color, look.bottomColor.value_or(look.color).WithAlpha(look.color.a));
}

void Painter::DrawGlyphs(const TextLayout& layout, Vec2 centre, float outline, Color top, Color bottom) {
    // The more stretched axis decides, so glyphs are sharp enough along both.
    const float pixelsPerUnit = std::max(Length(localToScreen.x), Length(localToScreen.y)) * resolution;
    // The negated comparison also rejects a scale that is not a number. Testing the top alpha is
    // enough, as callers give both colours the same one.
    if (layout.Letters().empty() || !(pixelsPerUnit > 0) || top.a * opacity <= 0)
        return;
    const int wanted = Fonts::SizeFor(layout.FontSize() * pixelsPerUnit);
    Fonts& fonts = Global<Fonts>();
    for (const TextLayout::Letter& letter : layout.Letters()) {
        int size = wanted;
        const Glyph& glyph = fonts.RenderSoon(letter.code, size, outline / layout.FontSize());
        // Letters without a texture are left out, but the others keep their places, which come
        // from the layout.
        if (!glyph.texture)
            continue;
        // Computed after the call and from this letter's own `size`, so that the glyph keeps its
        // laid-out size whatever size it was rendered at.
        const float scale = layout.FontSize() / static_cast<float>(size);
        // The gradient spans the height of a capital, not each glyph's box, so all letters share
        // the same shades at the same height.
        const auto shadeAt = [&](float height) { return Lerp(bottom, top, height / (Fonts::CapHeight * size)); };
        const Vec2 pen = centre + letter.position;
        const Rect rect{pen + glyph.bounds.min * scale, pen + glyph.bounds.max * scale};
        Place(glyph.texture, glyph.uv, Quad(rect, Whole, shadeAt(glyph.bounds.max.y), shadeAt(glyph.bounds.min.y)));
    }
}

void Painter::Place(const std::shared_ptr<Texture>& texture, const Rect& uv, std::span<const Corner> corners) {
    if (corners.size() < 3 || opacity <= 0)
        return;
    // `placed` is a member so that its memory is reused from shape to shape.
    placed.assign(corners.begin(), corners.end());
    const Vec2 uvSize = uv.Size();
    for (Corner& corner : placed) {
        corner.position = localToScreen.Point(corner.position);
        // Corner uv has y up and texture uv has y down, hence the flip: with a uv from 0 to 0.5, a
        // corner at 0.25 lands at 0.375.
        corner.uv = {uv.min.x + corner.uv.x * uvSize.x, uv.max.y - corner.uv.y * uvSize.y};
    }
    const Rect bounds = BoundsOf(placed);
    if (!Overlap(bounds, Screen))
        return;
    if (clips.empty() && !uncut)
        return Record(texture, placed);

    // The material's cut acts as one more clip for this shape alone, so it must be popped again
    // below.
    if (uncut)
        PushRegion(*uncut);
    // The rectangles do not overlap, so a translucent shape cut into several pieces is not painted
    // twice anywhere. A shape wholly within one is recorded as it is.
    for (const Rect& clip : clips.back().Rects()) {
        if (const auto common = Overlap(clip, bounds); common == bounds)
            Record(texture, placed);
        else if (common)
            Record(texture, CutTo(placed, clip));
    }
    if (uncut)
        PopClip();
}

void Painter::Record(const std::shared_ptr<Texture>& texture, std::span<const Corner> corners) {
    if (corners.size() < 3)
        return;
    // Only a change of texture starts a batch, which begins at the current ends of both lists.
    if (list.batches.empty() || list.batches.back().texture != texture)
        list.batches.push_back(
            {texture, static_cast<int>(list.vertices.size()), static_cast<int>(list.indices.size())});
    RecordLayer(corners, 1, !additive);
    // Brightness paints the shape again as pure light: 0.4 adds 40 percent of its colour. More
    // than 1 adds no further light.
    if (brightness > 0)
        RecordLayer(corners, std::min(brightness, 1.f), false);
}

// Colours are premultiplied, so a layer whose alpha is zero adds its light, and needs no batch of its own.
void Painter::RecordLayer(std::span<const Corner> corners, float light, bool covers) {
    // Indices count from the batch's first vertex, not from the start of the list.
    const int first = static_cast<int>(list.vertices.size()) - list.batches.back().firstVertex;
    for (const Corner& corner : corners) {
        Color color = corner.color;
        if (grey)
            color.r = color.g = color.b = Luminance(color.r, color.g, color.b);
        // Alpha 0.5 at full opacity and light gives a weight of 127.5, so a full channel is stored
        // as 128.
        const float weight = Clamp01(color.a * opacity) * light * 255;
        const auto channel = [weight](float value) {
            return static_cast<std::uint8_t>(Clamp01(value) * weight + 0.5f);
        };
        const Pixel pixel{channel(color.r), channel(color.g), channel(color.b), channel(covers ? 1 : 0)};
        list.vertices.push_back({corner.position, pixel, {Clamp01(corner.uv.x), Clamp01(corner.uv.y)}});
    }
    // A fan around the first corner, right only for convex shapes: four corners give 0, 1, 2 and
    // 0, 2, 3.
    for (int i = 2; i < static_cast<int>(corners.size()); ++i)
        for (const int corner : {0, i - 1, i})
            list.indices.push_back(first + corner);
}

} // namespace engine
