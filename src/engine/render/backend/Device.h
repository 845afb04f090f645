#pragma once

#include "engine/render/Texture.h"
#include "engine/render/backend/Sdl.h"

#include <future>
#include <unordered_map>

namespace engine {

// The graphics card behind a window. It draws lists of triangles, and keeps its own copy of each texture for as long
// as the texture lives.
class Device {
public:
    // A picture and its smaller levels, as a decoding thread makes them.
    struct Levels {
        Bitmap pixels;
        std::vector<Bitmap> smaller;
    };
    using Decoding = std::unordered_map<std::shared_ptr<Texture>, std::future<Levels>>;
    // Pictures that were decoded while the window and its OpenGL were still being made.
    struct Head {
        Detail detail = Detail::Full;
        Decoding decoding;
    };

    // Starts decoding the pictures of `list`, for a screen `shownWidth` pixels wide.
    static Head StartEarly(const DrawList& list, int shownWidth);
    // Throws when the window cannot be drawn to.
    Device(SDL_Window& window, bool waitForRefresh, Head head);
    ~Device();

    // The newest one, or none.
    static Device* Current();

    glm::ivec2 OutputSize() const;
    // Shows the screen in an area of the window, with dark bars around it.
    void Present(const DrawList& list, const SDL_Rect& area);
    Bitmap Rasterise(const DrawList& list, int width, int height);
    // Has picture files decoded in the background during the next frames, so that none holds up a frame later.
    void Prepare(std::vector<std::shared_ptr<Texture>> pictures) { waiting = std::move(pictures); }

private:
    struct Upload {
        std::weak_ptr<Texture> source;
        int version = 0;
        SdlPointer<SDL_Texture> texture;
    };

    void UploadTextures(const DrawList& list);
    void UploadTexture(const std::shared_ptr<Texture>& source);
    bool UpdateInPlace(const Texture& source);
    void ChooseDetail(int shownWidth);
    void ContinuePreparing();
    bool SendWhite(SDL_Texture& texture, const AlphaBitmap& pixels);
    SdlPointer<SDL_Texture> MakeTexture(const AlphaBitmap& pixels);
    SdlPointer<SDL_Texture> MakeTexture(const Bitmap& bitmap, const std::vector<Bitmap>& smaller) const;
    void Clear(Color color);
    void DrawTriangles(const DrawList& list, int width, int height);

    SdlPointer<SDL_Renderer> renderer;
    std::unordered_map<const Texture*, Upload> uploads;
    std::vector<SDL_Vertex> vertices;
    // A few rows of a page of glyphs in colour, on their way to the graphics card.
    std::vector<Pixel> band;
    Device* older;
    Detail detail = Detail::Full;

    std::vector<std::shared_ptr<Texture>> waiting;
    // Each on a thread of its own.
    Decoding decoding;
};

} // namespace engine
