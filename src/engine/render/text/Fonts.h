#pragma once

#include "engine/render/Texture.h"

#include <array>
#include <unordered_map>

namespace engine {

// A rendered character in white.
struct Glyph {
    // Absent for a blank.
    std::shared_ptr<Texture> texture;
    Rect uv{};
    // In pixels from the start of the baseline, y up.
    Rect bounds{};
};

// The game's typeface and its fallback for Chinese, Japanese and Korean, with the glyphs rendered lately.
class Fonts {
public:
    static constexpr int LargestSize = 256;
    // As a share of the font size.
    static constexpr float CapHeight = 0.78f;

    Fonts();
    ~Fonts();

    bool Has(char32_t code);
    // How far a character moves the pen, and the correction between two, as shares of the font size.
    float Advance(char32_t code) { return MetricsOf(code).advance; }
    float Kerning(char32_t left, char32_t right);
    // The size to render at for text shown `shownPixels` high: one of a few, each about 1.4 times the one before.
    static int SizeFor(float shownPixels);
    // The character grown by `stroke` pixels all round. Valid until the next call.
    const Glyph& Render(char32_t code, int size, int stroke);
    // As `Render` with an outline as a share of the size, unless this frame has rendered its share of new glyphs: then
    // the largest smaller size rendered before stands in where there is one, and `size` becomes it. A large outlined
    // glyph takes a good part of a millisecond, and a growing word would want dozens at once.
    const Glyph& RenderSoon(char32_t code, int& size, float outline);
    // The pages of glyphs there are now.
    int PageCount() const { return static_cast<int>(pages.size()); }

private:
    class Face;
    struct Metrics {
        Face* face;
        float advance;
        bool exists;
    };
    struct Page {
        std::shared_ptr<AlphaBitmap> pixels;
        std::shared_ptr<Texture> texture;
        std::int64_t lastUse = 0;
    };
    struct Packed {
        Glyph glyph;
        std::size_t page = 0;
    };

    static constexpr int RendersPerFrame = 8;

    const Metrics& MetricsOf(char32_t code);
    const Glyph* Find(char32_t code, int size, int stroke);
    Packed Pack(const AlphaBitmap& picture, glm::ivec2 pen);
    void NextPage();
    void DropSurplusPages(std::int64_t since);
    void DropPage(std::size_t page);
    void ForgetGlyphsOn(std::size_t page);

    std::array<std::unique_ptr<Face>, 2> faces;
    std::unordered_map<char32_t, Metrics> metrics;
    std::unordered_map<std::uint64_t, Packed> glyphs;
    std::int64_t renderingFrame = -1;
    int rendersThisFrame = 0;

    std::vector<Page> pages;
    std::size_t filling = 0;
    glm::ivec2 cursor{};
    int rowHeight = 0;
    // The frame that is being drawn, or was drawn last.
    std::int64_t paintedFrame = 0;
};

} // namespace engine
