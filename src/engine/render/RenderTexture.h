#pragma once

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace engine {

// An off-screen image for a camera to render into. It remembers how it was painted and becomes pixels only when a
// display first needs them, so it costs next to nothing without one. It starts clear.
class RenderTexture {
public:
    RenderTexture(int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }

    // Replaces this image by `source` seen through a mask material, or by a plain copy without a material.
    void Blit(const RenderTexture& source, const Material& material = {});
    // The image as it is now, as a sprite of `Width` by `Height` pixels. Later painting does not change it.
    Sprite ReadBack() const;

private:
    friend class Camera;

    int width;
    int height;
    std::shared_ptr<Texture> content;
};

} // namespace engine
