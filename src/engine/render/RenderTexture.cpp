/*
 * Holds an image as a texture built from a function that produces its pixels. `Blit` either shares
 * the source's texture or wraps it in a new one that cuts holes. It replaces the pointer and
 * leaves the old texture alone, so sprites read back earlier keep their picture.
 */
#include "engine/render/RenderTexture.h"

#include "engine/core/Error.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Bright and clear pixels become holes, and the rest takes the colour. Doing it twice changes nothing more.
Bitmap CutHoles(Bitmap bitmap, Color color, float threshold) {
    for (Pixel& pixel : bitmap.pixels) {
        const float brightness = Luminance(pixel[0], pixel[1], pixel[2]) / 255;
        // At a threshold of 0.5, pixels up to brightness 0.5 are kept whole, 0.75 keeps half and
        // white vanishes.
        const float kept = Clamp01((1 - brightness) / (1 - threshold));
        // The colour's alpha is a ceiling, not a factor, so a second pass does not fade the image
        // further.
        const float alpha = std::min(color.a * 255, pixel[3] * kept);
        const auto channel = [alpha](float value) { return static_cast<std::uint8_t>(value * alpha + 0.5f); };
        pixel = {channel(color.r), channel(color.g), channel(color.b), channel(1)};
    }
    return bitmap;
}

} // namespace

RenderTexture::RenderTexture(int width, int height)
    : width(width), height(height), content(std::make_shared<Texture>([](Detail) { return Bitmap(1, 1); })) {
    if (width <= 0 || height <= 0)
        throw Error("a render texture cannot be {} by {} pixels", width, height);
}

void RenderTexture::Blit(const RenderTexture& source, const Material& material) {
    if (material.GetShader() != Shader::Mask) {
        content = source.content;
        return;
    }
    // Staying below 1 keeps the division in `CutHoles` away from zero.
    const float threshold = std::min(material.GetFloat("_Threshold", 0.5f), 0.99f);
    content = std::make_shared<Texture>([image = source.content, color = material.GetColor(), threshold](Detail) {
        return CutHoles(image->Pixels(), color, threshold);
    });
}

Sprite RenderTexture::ReadBack() const {
    return {"rendered", content, {{0, 0}, {1, 1}}, Vec2(width, height)};
}

} // namespace engine
