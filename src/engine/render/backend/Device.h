#pragma once

#include "engine/render/Texture.h"
#include "engine/render/backend/Sdl.h"

#include <unordered_map>

namespace engine {

/// The graphics card behind a window. It draws lists of triangles, and keeps its own copy of each texture for as long
/// as the texture lives.
class Device {
public:
    /// Throws when the window cannot be drawn to.
    Device(SDL_Window& window, bool waitForRefresh);
    ~Device();

    /// The newest one, or none.
    static Device* Current();

    glm::ivec2 OutputSize() const;
    /// Shows the screen in an area of the window, with dark bars around it.
    void Present(const DrawList& list, const SDL_Rect& area);
    Bitmap Rasterise(const DrawList& list, int width, int height);

private:
    struct Upload {
        std::weak_ptr<Texture> source;
        int version = 0;
        SdlPointer<SDL_Texture> texture;
    };

    void UploadTextures(const DrawList& list);
    SdlPointer<SDL_Texture> MakeTexture(const Texture& source) const;
    void Clear(Color color);
    void DrawTriangles(const DrawList& list, int width, int height);

    SdlPointer<SDL_Renderer> renderer;
    std::unordered_map<const Texture*, Upload> uploads;
    std::vector<SDL_Vertex> vertices;
    Device* older;
};

} // namespace engine
