/*
 * Implements the vector helpers and the affine mapping, with `Rotated` borrowing the matrix that
 * `Affine::From` builds.
 */
#include "engine/core/Math.h"

namespace engine {

Vec2 Normalized(Vec2 v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : Vec2(0);
}

Vec2 Rotated(Vec2 v, float degrees) {
    return Affine::From({0, 0}, degrees, {1, 1}).Direction(v);
}

float AngleOf(Vec2 v) {
    return Degrees(std::atan2(v.y, v.x));
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
    const float distance = Distance(from, to);
    // The test for zero matters when `step` is negative, where it prevents 0 / 0.
    return distance <= step || distance == 0 ? to : from + (to - from) / distance * step;
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0)
        return {{scale.x, 0}, {0, scale.y}, position};
    const float cosine = std::cos(Radians(degrees));
    const float sine = std::sin(Radians(degrees));
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Affine Affine::Inverse() const {
    const float determinant = x.x * y.y - y.x * x.y;
    const float k = determinant == 0 ? 0 : 1 / determinant;
    Affine inverse{{y.y * k, -x.y * k}, {-y.x * k, x.x * k}};
    // Needs the inverted axes set first. With scale 2 and origin (4, 0), the axes become 0.5 and
    // the origin (-2, 0).
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

} // namespace engine
