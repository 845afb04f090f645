#include "engine/render/text/Fonts.h"

#include "engine/assets/Assets.h"
#include "engine/core/Error.h"
#include "engine/core/Time.h"
#include "engine/render/backend/Sdl.h"

#include <SDL_ttf.h>

namespace engine {
namespace {

constexpr const char* FaceFiles[] = {"fonts/Comfortaa-Bold.ttf", "fonts/wqy-microhei.ttc"};
// Both faces are light for a game, so strokes are thickened by this share of the size. Small text rounds it away.
constexpr float ExtraWeight = 0.009f;

constexpr int MeasuringSize = 500;
// A page is sent to the graphics card again for every new glyph, so it is only just high enough for the largest.
constexpr int PageWidth = 1024;
constexpr int PageHeight = 2 * Fonts::LargestSize;
// When this many pages are full, the one unused for longest is cleared for new glyphs.
constexpr std::size_t MostPages = 6;

} // namespace

class Fonts::Face {
public:
    explicit Face(const char* path) : bytes(Assets::Read(path)), measuring(Open(path)), rendering(Open(path)) {}

    TTF_Font* Measuring() const { return measuring.get(); }

    // The character's picture, and where the baseline starts in it.
    std::pair<AlphaBitmap, glm::ivec2> Render(char32_t code, int size, int stroke) {
        stroke += static_cast<int>(std::lround(ExtraWeight * static_cast<float>(size)));
        TTF_Font* font = rendering.get();
        TTF_SetFontSize(font, size);
        TTF_SetFontOutline(font, 0);
        int left = 0, top = 0;
        TTF_GlyphMetrics32(font, code, &left, nullptr, nullptr, &top, nullptr);
        const glm::ivec2 pen(std::max(0, -left) + stroke, std::max(TTF_FontAscent(font), top) + stroke);

        const SdlPointer<SDL_Surface> body(TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255}));
        if (!body)
            return {};
        AlphaBitmap picture(body->w + 2 * stroke, body->h + 2 * stroke);
        Cover(picture, *body, stroke);
        if (stroke > 0) {
            TTF_SetFontOutline(font, stroke);
            if (const SdlPointer<SDL_Surface> band{TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255})})
                Cover(picture, *band, 0);
        }
        return {std::move(picture), pen};
    }

private:
    using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

    Font Open(const char* path) const {
        SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        Font font(TTF_OpenFontRW(stream, 1, MeasuringSize), TTF_CloseFont);
        if (!font)
            throw Error("{}: {}", path, TTF_GetError());
        TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
        return font;
    }

    static void Cover(AlphaBitmap& picture, const SDL_Surface& ink, int inset) {
        for (int y = 0; y < std::min(ink.h, picture.height - inset); ++y) {
            const auto* row = static_cast<const Uint32*>(ink.pixels) + y * ink.pitch / 4;
            for (int x = 0; x < std::min(ink.w, picture.width - inset); ++x) {
                std::uint8_t& pixel = picture.At(x + inset, y + inset);
                pixel = std::max(pixel, static_cast<std::uint8_t>(row[x] >> 24));
            }
        }
    }

    std::string bytes;
    Font measuring;
    Font rendering;
};

Fonts::Fonts() {
    if (TTF_Init() != 0)
        throw Error("cannot read fonts: {}", TTF_GetError());
}

Fonts::~Fonts() {
    faces = {};
    TTF_Quit();
}

const Fonts::Metrics& Fonts::MetricsOf(char32_t code) {
    if (const auto known = metrics.find(code); known != metrics.end())
        return known->second;
    Metrics found{};
    for (std::size_t i = 0; i < faces.size() && !found.exists; ++i) {
        if (!faces[i])
            faces[i] = std::make_unique<Face>(FaceFiles[i]);
        found.face = faces[i].get();
        found.exists = TTF_GlyphIsProvided32(found.face->Measuring(), code) != 0;
    }
    int advance = 0;
    TTF_GlyphMetrics32(found.face->Measuring(), code, nullptr, nullptr, nullptr, nullptr, &advance);
    found.advance = static_cast<float>(advance) / MeasuringSize;
    return metrics[code] = found;
}

bool Fonts::Has(char32_t code) {
    return MetricsOf(code).exists;
}

float Fonts::Kerning(char32_t left, char32_t right) {
    const Face* face = MetricsOf(left).face;
    if (face != MetricsOf(right).face)
        return 0;
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(face->Measuring(), left, right)) / MeasuringSize;
}

int Fonts::SizeFor(float shownPixels) {
    const float steps = std::ceil(2 * std::log2(std::max(shownPixels * 1.25f, 16.f)));
    return std::min(static_cast<int>(std::exp2(steps / 2)), LargestSize);
}

const Glyph& Fonts::Render(char32_t code, int size, int stroke) {
    if (const Glyph* known = Find(code, size, stroke))
        return *known;
    stroke = std::min(stroke, size / 4);
    if (std::exchange(renderingFrame, Time::Frame()) != Time::Frame())
        rendersThisFrame = 0;
    ++rendersThisFrame;
    const auto [picture, pen] = MetricsOf(code).face->Render(code, size, stroke);
    const auto key = std::uint64_t{code} << 32 | static_cast<std::uint64_t>(size << 16 | stroke);
    const Packed& packed = glyphs.insert_or_assign(key, Pack(picture, pen)).first->second;
    if (packed.glyph.texture)
        pages[packed.page].lastUse = Time::Frame();
    return packed.glyph;
}

const Glyph& Fonts::RenderSoon(char32_t code, int& size, float outline) {
    const auto strokeAt = [outline](int at) {
        return outline > 0 ? std::max(1, static_cast<int>(std::lround(outline * static_cast<float>(at)))) : 0;
    };
    if (const Glyph* known = Find(code, size, strokeAt(size)))
        return *known;
    if (renderingFrame == Time::Frame() && rendersThisFrame >= RendersPerFrame) {
        // The sizes below, from the largest down.
        for (int step = static_cast<int>(std::lround(2 * std::log2(static_cast<float>(size)))) - 1; step >= 8; --step) {
            const int smaller = static_cast<int>(std::exp2(static_cast<float>(step) / 2));
            if (const Glyph* known = Find(code, smaller, strokeAt(smaller))) {
                size = smaller;
                return *known;
            }
        }
    }
    return Render(code, size, strokeAt(size));
}

// Every use of the cache goes through here first.
const Glyph* Fonts::Find(char32_t code, int size, int stroke) {
    if (const std::int64_t frame = Time::Frame(); frame != paintedFrame)
        DropSurplusPages(std::exchange(paintedFrame, frame));
    stroke = std::min(stroke, size / 4);
    const auto known = glyphs.find(std::uint64_t{code} << 32 | static_cast<std::uint64_t>(size << 16 | stroke));
    if (known == glyphs.end())
        return nullptr;
    if (known->second.glyph.texture)
        pages[known->second.page].lastUse = Time::Frame();
    return &known->second.glyph;
}

Fonts::Packed Fonts::Pack(const AlphaBitmap& picture, glm::ivec2 pen) {
    glm::ivec2 first(picture.width, picture.height), last(-1);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.At(x, y) != 0) {
                first = {std::min(first.x, x), std::min(first.y, y)};
                last = {std::max(last.x, x), y};
            }
        }
    }
    if (last.x < 0)
        return {};

    // A clear pixel all round lets the edges fade out when the glyph is filtered.
    const glm::ivec2 ink = last - first + 1, size = ink + 2;
    if (cursor.x + size.x > PageWidth)
        cursor = {0, cursor.y + std::exchange(rowHeight, 0)};
    if (pages.empty() || cursor.y + size.y > PageHeight)
        NextPage();
    Page& page = pages[filling];
    for (int y = 0; y < ink.y; ++y)
        std::copy_n(&picture.At(first.x, first.y + y), ink.x, &page.pixels->At(cursor.x + 1, cursor.y + 1 + y));
    page.texture->MarkChanged();

    const Rect uv{Vec2(cursor) / Vec2(PageWidth, PageHeight), Vec2(cursor + size) / Vec2(PageWidth, PageHeight)};
    const Vec2 corner(first.x - 1 - pen.x, pen.y - last.y - 2);
    cursor.x += size.x;
    rowHeight = std::max(rowHeight, size.y);
    return {{page.texture, uv, {corner, corner + Vec2(size)}}, filling};
}

// A page is cleared only when this frame has drawn nothing from it, so that no text already painted changes; a frame
// that needs more pages than usual gets them, and they are given up again once a whole frame has drawn nothing from
// them. Pixels and texture are used again: new ones for every page would leave the heap in holes.
void Fonts::NextPage() {
    DropSurplusPages(Time::Frame());
    cursor = {};
    rowHeight = 0;
    const auto oldest = std::ranges::min_element(pages, {}, &Page::lastUse);
    const bool allInUse = oldest != pages.end() && oldest->lastUse == Time::Frame() && pages.size() < 2 * MostPages;
    if (pages.size() < MostPages || allInUse) {
        auto pixels = std::make_shared<AlphaBitmap>(PageWidth, PageHeight);
        auto texture = std::make_shared<Texture>(std::shared_ptr<const AlphaBitmap>(pixels));
        pages.push_back({std::move(pixels), std::move(texture)});
        filling = pages.size() - 1;
        return;
    }
    filling = static_cast<std::size_t>(oldest - pages.begin());
    ForgetGlyphsOn(filling);
    std::ranges::fill(oldest->pixels->alpha, 0);
    oldest->texture->MarkChanged();
}

// Pages beyond the usual number go as soon as nothing has been drawn from them since the frame `since` began.
void Fonts::DropSurplusPages(std::int64_t since) {
    const auto oldest = [this] { return std::ranges::min_element(pages, {}, &Page::lastUse); };
    while (pages.size() > MostPages && oldest()->lastUse < since)
        DropPage(static_cast<std::size_t>(oldest() - pages.begin()));
}

void Fonts::DropPage(std::size_t page) {
    ForgetGlyphsOn(page);
    pages.erase(pages.begin() + static_cast<std::ptrdiff_t>(page));
    for (auto& [key, packed] : glyphs)
        if (packed.glyph.texture && packed.page > page)
            --packed.page;
    if (filling > page)
        --filling;
    else if (filling == page)
        cursor = {0, PageHeight}; // the next glyph starts a page
}

void Fonts::ForgetGlyphsOn(std::size_t page) {
    std::erase_if(glyphs,
                  [page](const auto& entry) { return entry.second.glyph.texture && entry.second.page == page; });
}

} // namespace engine
