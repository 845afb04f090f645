/*
 * Turns a row of points into textured quads. `JointsOf` gives each point a normal and its distance
 * from the start, and `DrawRibbon` cuts the stretches between joints into quads, taking the width,
 * colour and place in the picture from the distance along the ribbon. Neighbouring quads share
 * their edge positions, so the band has no gaps.
 */
#include "engine/render/effects/Ribbon.h"

#include "engine/render/Painter.h"

namespace engine {
namespace {

struct Joint {
    Vec2 position;
    Vec2 normal;
    // From the first joint.
    float distance;
};

std::vector<Joint> JointsOf(std::span<const Vec2> points) {
    std::vector<Joint> joints;
    for (const Vec2& point : points) {
        const float step = joints.empty() ? 0 : Distance(point, joints.back().position);
        // Points almost on top of the last one kept are skipped: they give no direction, and
        // `DrawRibbon` divides by the distance between joints.
        if (joints.empty() || step > 1e-4f)
            joints.push_back({point, {}, joints.empty() ? 0 : joints.back().distance + step});
    }
    for (std::size_t i = 0; i < joints.size(); ++i) {
        // An inner joint takes its direction from both neighbours, so corners are mitred; an end
        // has just one. For (0,0), (1,0), (1,1) the middle normal is about (-0.71, 0.71).
        const Vec2 before = joints[i == 0 ? 0 : i - 1].position;
        const Vec2 after = joints[std::min(i + 1, joints.size() - 1)].position;
        const Vec2 along = Normalized(after - before);
        joints[i].normal = {-along.y, along.x};
    }
    return joints;
}

// Long straight stretches are cut into about this many pieces, so that the width and colour curves show.
constexpr float Pieces = 12;

} // namespace

void Ribbon::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("sprite", sprite);
    fields("width", width);
    fields("widthCurve", widthCurve);
    fields("color", color);
    fields("gradient", gradient);
}

AnimatedProperty Ribbon::FindProperty(std::string_view name) {
    return name == "width" ? AnimatedProperty(&width) : TintProperty(name, color);
}

void Ribbon::DrawRibbon(Painter& painter, std::span<const Vec2> points, float tileLength, float phase) const {
    const std::vector<Joint> joints = JointsOf(points);
    if (joints.size() < 2)
        return;
    const float length = joints.back().distance;
    const float tile = tileLength > 0 ? tileLength : length;
    // Zero or less, so the ribbon starts inside a tile: a phase of 0.25 with tiles of 2 gives
    // -0.5, and the first corner lies 0.25 into the picture.
    float tileStart = (std::floor(phase) - phase) * tile;

    for (std::size_t i = 1; i < joints.size(); ++i) {
        const Joint &a = joints[i - 1], &b = joints[i];
        const auto cornerAt = [&](float distance, float side) {
            const float t = (distance - a.distance) / (b.distance - a.distance), share = distance / length;
            const Vec2 across = Lerp(a.normal, b.normal, t) * (width * widthCurve.Evaluate(share) * (side - 0.5f));
            return Corner{Lerp(a.position, b.position, t) + across,
                          {(distance - tileStart) / tile, side},
                          color * gradient.Evaluate(share)};
        };
        for (float from = a.distance; from < b.distance;) {
            // A quad never crosses a tile's end, so one step is enough, and the picture's
            // coordinate starts again at 0.
            if (tileStart + tile <= from)
                tileStart += tile;
            const float to = std::min({b.distance, tileStart + tile, from + length / Pieces});
            painter.DrawPolygon(sprite,
                                std::array{cornerAt(from, 0), cornerAt(to, 0), cornerAt(to, 1), cornerAt(from, 1)});
            from = to;
        }
    }
}

} // namespace engine
