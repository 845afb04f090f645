#include "engine/render/backend/Images.h"

#include "engine/core/Error.h"
#include "engine/render/backend/Sdl.h"

#include <SDL_image.h>

namespace engine {

SdlPointer<SDL_Surface> SurfaceOver(const Pixel* pixels, int width, int height, int rowLength) {
    return SdlPointer<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels), width, height, 32,
                                                                      rowLength * 4, SDL_PIXELFORMAT_RGBA32));
}

Bitmap DecodeImage(const std::string& file, const std::string& bytes, Detail detail) {
    SdlPointer<SDL_Surface> image(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    if (image && image->format->format != SDL_PIXELFORMAT_RGBA32)
        image.reset(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!image)
        throw Error("{}: {}", file, SDL_GetError());

    // SDL premultiplies only ARGB words, but it treats red and blue alike, so RGBA bytes come out right.
    static_assert(SDL_PIXELFORMAT_RGBA32 == SDL_PIXELFORMAT_ABGR8888);
    SDL_PremultiplyAlpha(image->w, image->h, SDL_PIXELFORMAT_ARGB8888, image->pixels, image->pitch,
                         SDL_PIXELFORMAT_ARGB8888, image->pixels, image->pitch);

    const int divisor = detail == Detail::Half ? 2 : 1;
    Bitmap bitmap(std::max(image->w / divisor, 1), std::max(image->h / divisor, 1));
    const auto target = SurfaceOver(bitmap.pixels.data(), bitmap.width, bitmap.height, bitmap.width);
    (detail == Detail::Half ? SDL_SoftStretchLinear : SDL_SoftStretch)(image.get(), nullptr, target.get(), nullptr);
    return bitmap;
}

void SaveImage(const Bitmap& bitmap, const std::string& file) {
    const auto image = SurfaceOver(bitmap.pixels.data(), bitmap.width, bitmap.height, bitmap.width);
    if (!image || IMG_SavePNG(image.get(), file.c_str()) != 0)
        throw Error("{}: {}", file, SDL_GetError());
}

} // namespace engine
