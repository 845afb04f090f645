/*
 * Makes images on request and derives two things from them: grey copies of a part, and the region
 * where a part is opaque enough. A texture holds a recipe, so `Grey` wraps that recipe in another,
 * while `Coverage` runs it at once and scans the result. Both keep their answers in a list, found
 * again by exactly equal arguments.
 */
#include "engine/render/Texture.h"

#include "engine/assets/Assets.h"
#include "engine/render/backend/Images.h"

#include <algorithm>

namespace engine {
namespace {

// Runs of opaque pixels, each merged with an equal run in the row above. In pixels from the part's top left corner.
std::vector<Rect> OpaqueRuns(const Bitmap& bitmap, glm::ivec2 corner, glm::ivec2 size, int leastAlpha) {
    // `open` holds the rectangles that reach down to the row above. If pixels 1 and 2 are opaque
    // in two rows and only pixel 1 in a third, the result is (1, 0) to (3, 2) and (1, 2) to (2,
    // 3).
    std::vector<Rect> done, open;
    for (int y = 0; y < size.y; ++y) {
        std::vector<Rect> row;
        const Pixel* pixels = &bitmap.At(corner.x, corner.y + y);
        for (int x = 0; x < size.x; ++x) {
            const int start = x;
            while (x < size.x && pixels[x][3] >= leastAlpha)
                ++x;
            if (x == start)
                continue;
            Rect run{Vec2(start, y), Vec2(x, y + 1)};
            const auto above = std::ranges::find_if(
                open, [&](const Rect& other) { return other.min.x == run.min.x && other.max.x == run.max.x; });
            if (above != open.end()) {
                run.min.y = above->min.y;
                open.erase(above);
            }
            row.push_back(run);
        }
        // No run in this row continued these, so they are complete.
        done.insert(done.end(), open.begin(), open.end());
        open = std::move(row);
    }
    done.insert(done.end(), open.begin(), open.end());
    return done;
}

} // namespace

Bitmap AlphaBitmap::Coloured() const {
    Bitmap bitmap(width, height);
    std::ranges::transform(alpha, bitmap.pixels.begin(), [](std::uint8_t a) { return Pixel{a, a, a, a}; });
    return bitmap;
}

// `recipe` is declared before `held`, so it copies the pointer before the move empties it.
Texture::Texture(std::shared_ptr<const AlphaBitmap> pixels)
    : recipe([pixels](Detail) { return pixels->Coloured(); }), held(std::move(pixels)), mipmapped(false) {}

std::shared_ptr<Texture> Texture::FromFile(std::string path) {
    // Has its own copy of the path, which is moved away below, and reads the file anew each time.
    const auto decode = [path](Detail detail) { return DecodeImage(path, Assets::Read(path), detail); };
    auto texture = std::make_shared<Texture>(decode, true);
    texture->file = std::move(path);
    return texture;
}

const std::shared_ptr<Texture>& Texture::Grey(const Rect& uv) {
    for (const auto& [part, grey] : greys)
        if (part == uv)
            return grey;
    // Holds a copy of the recipe, not this texture, and runs only when the grey pixels are wanted.
    const auto drained = [coloured = recipe, uv](Detail detail) {
        const Bitmap page = coloured(detail);
        if (page.pixels.empty())
            return page;
        const glm::ivec2 size(page.width, page.height);
        // Scaled by the page as decoded: 0.25 to 0.5 is 128 to 256 of 512 pixels, but 64 to 128 of
        // 256. The clamps leave at least one pixel.
        const glm::ivec2 first = glm::clamp(glm::ivec2(glm::round(uv.min * Vec2(size))), glm::ivec2(0), size - 1);
        const glm::ivec2 last = glm::clamp(glm::ivec2(glm::round(uv.max * Vec2(size))), first + 1, size);
        Bitmap part(last.x - first.x, last.y - first.y);
        for (int y = 0; y < part.height; ++y) {
            for (int x = 0; x < part.width; ++x) {
                Pixel pixel = page.At(first.x + x, first.y + y);
                pixel[0] = pixel[1] = pixel[2] = static_cast<std::uint8_t>(Luminance(pixel[0], pixel[1], pixel[2]));
                part.At(x, y) = pixel;
            }
        }
        return part;
    };
    return greys.emplace_back(uv, std::make_shared<Texture>(drained, mipmapped)).second;
}

// The reference holds until a call adds another entry, which may move the list.
const Region& Texture::Coverage(const Rect& uv, float alphaCutoff) {
    for (const KnownCoverage& known : coverages)
        if (known.uv == uv && known.alphaCutoff == alphaCutoff)
            return known.region;

    static const Region unknown;
    const Bitmap bitmap = Pixels();
    // Not remembered, so a later call tries again.
    if (bitmap.pixels.empty())
        return unknown;

    const Vec2 whole(bitmap.width, bitmap.height);
    const Vec2 size = glm::round(uv.Size() * whole);
    // A cut-off of 0.5 gives 127; 0 gives 1, so fully clear pixels don't count.
    auto rects = OpaqueRuns(bitmap, glm::round(uv.min * whole), size, std::max(1, static_cast<int>(alphaCutoff * 255)));
    // Turns y up and scales to the unit square: rows 2 to 5 of 10 become 0.5 to 0.8.
    for (Rect& rect : rects)
        rect = {Vec2(rect.min.x, size.y - rect.max.y) / size, Vec2(rect.max.x, size.y - rect.min.y) / size};
    return coverages.emplace_back(uv, alphaCutoff, Region(std::move(rects))).region;
}

} // namespace engine
