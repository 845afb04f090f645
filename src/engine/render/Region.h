#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace engine {

// What two rectangles share, if that has an area.
std::optional<Rect> Overlap(const Rect& a, const Rect& b);

inline Rect CentredRect(Vec2 size) {
    return {size * -0.5f, size * 0.5f};
}

// An area made of upright rectangles that do not overlap.
class Region {
public:
    Region() = default;
    explicit Region(const Rect& rect) : rects{rect} {}
    explicit Region(std::vector<Rect> disjointRects) : rects(std::move(disjointRects)) {}

    std::span<const Rect> Rects() const { return rects; }

    Region Intersection(const Region& other) const;
    Region Without(const Region& other) const;
    void Add(const Region& other);
    // The region stretched so that the unit square lands on `bounds`.
    Region Placed(const Rect& bounds) const;

private:
    std::vector<Rect> rects;
};

} // namespace engine
