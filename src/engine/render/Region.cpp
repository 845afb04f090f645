/*
 * Combines areas kept as lists of rectangles, with `Overlap` as the test beneath intersection and
 * subtraction. Results stay free of overlaps as long as the inputs are, which `Painter` relies on
 * to paint no spot twice.
 */
#include "engine/render/Region.h"

namespace engine {

std::optional<Rect> Overlap(const Rect& a, const Rect& b) {
    const Rect common{{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
                      {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
    // The strict comparison means that rectangles which merely touch share nothing.
    if (common.min.x < common.max.x && common.min.y < common.max.y)
        return common;
    return std::nullopt;
}

Region Region::Intersection(const Region& other) const {
    Region result;
    for (const Rect& mine : rects)
        for (const Rect& theirs : other.rects)
            if (const auto common = Overlap(mine, theirs))
                result.rects.push_back(*common);
    return result;
}

Region Region::Without(const Region& other) const {
    std::vector<Rect> left = rects;
    for (const Rect& hole : other.rects) {
        // The exchange hands over the current pieces and empties `left`, which then collects what
        // survives this hole.
        for (const Rect& rect : std::exchange(left, {})) {
            const auto cut = Overlap(rect, hole);
            if (!cut) {
                left.push_back(rect);
                continue;
            }
            // Full-width strips below and above, then the sides between them. A hole from 4 to 6
            // in a square from 0 to 10 leaves areas of 40, 40, 8 and 8.
            const Rect around[] = {{rect.min, {rect.max.x, cut->min.y}},
                                   {{rect.min.x, cut->max.y}, rect.max},
                                   {{rect.min.x, cut->min.y}, {cut->min.x, cut->max.y}},
                                   {{cut->max.x, cut->min.y}, {rect.max.x, cut->max.y}}};
            for (const Rect& piece : around)
                if (Overlap(piece, rect))
                    left.push_back(piece);
        }
    }
    return Region(std::move(left));
}

void Region::Add(const Region& other) {
    // Adding only what is not yet covered keeps the rectangles disjoint.
    const Region fresh = other.Without(*this);
    rects.insert(rects.end(), fresh.rects.begin(), fresh.rects.end());
}

Region Region::Placed(const Rect& bounds) const {
    Region result;
    for (const Rect& rect : rects) {
        const Vec2 a = bounds.min + rect.min * bounds.Size();
        const Vec2 b = bounds.min + rect.max * bounds.Size();
        // Sorting the corners keeps the rectangle valid when `bounds` is flipped.
        result.rects.push_back({glm::min(a, b), glm::max(a, b)});
    }
    return result;
}

} // namespace engine
