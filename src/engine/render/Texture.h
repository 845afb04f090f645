#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Region.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Pixels in rows from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Pixels of white in rows from the top, only their alpha: a quarter of the memory of a `Bitmap`.
struct AlphaBitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;

    AlphaBitmap() = default;
    AlphaBitmap(int width, int height)
        : width(width), height(height), alpha(static_cast<std::size_t>(width) * height) {}

    std::uint8_t& At(int x, int y) { return alpha[static_cast<std::size_t>(y) * width + x]; }
    const std::uint8_t& At(int x, int y) const { return alpha[static_cast<std::size_t>(y) * width + x]; }
    // Premultiplied, as all pixels are.
    Bitmap Coloured() const;
};

// How bright a colour looks, in the unit of its channels.
constexpr float Luminance(float red, float green, float blue) {
    return 0.22f * red + 0.707f * green + 0.073f * blue;
}

// A picture file can be decoded at half its size. Other images ignore the wish.
enum class Detail { Full, Half };

// An image, held as the way to make its pixels. They are made only when a display needs them, and not kept.
class Texture {
public:
    using Recipe = std::function<Bitmap(Detail)>;

    explicit Texture(Recipe recipe, bool mipmapped = false) : recipe(std::move(recipe)), mipmapped(mipmapped) {}
    // White pixels that stay in memory and are changed in place, followed by `MarkChanged`: a page of glyphs.
    explicit Texture(std::shared_ptr<const AlphaBitmap> pixels);
    // A picture file of the built content.
    static std::shared_ptr<Texture> FromFile(std::string path);

    // Empty for a rendered image while there is no display.
    Bitmap Pixels(Detail detail = Detail::Full) const { return recipe(detail); }
    // Empty unless it comes straight from a file.
    const std::string& File() const { return file; }
    // Null unless the pixels are kept in memory, where a display may read them without making them all.
    const AlphaBitmap* HeldPixels() const { return held.get(); }
    bool IsMipmapped() const { return mipmapped; }
    // Grows whenever the recipe would give other pixels than before.
    int Version() const { return version; }
    void MarkChanged() { ++version; }

    // The part `uv` of the image without colour, as an image of its own: a whole page of an atlas would take room that
    // a few grey buttons don't need.
    const std::shared_ptr<Texture>& Grey(const Rect& uv);
    // Where the alpha of the part `uv` reaches the cut-off, within the unit square, y up.
    const Region& Coverage(const Rect& uv, float alphaCutoff);

private:
    struct KnownCoverage {
        Rect uv;
        float alphaCutoff;
        Region region;
    };

    Recipe recipe;
    std::shared_ptr<const AlphaBitmap> held;
    std::string file;
    bool mipmapped;
    int version = 0;
    std::vector<std::pair<Rect, std::shared_ptr<Texture>>> greys;
    std::vector<KnownCoverage> coverages;
};

} // namespace engine
