#include "engine/render/backend/Images.h"

#include "engine/assets/Assets.h"
#include "engine/core/Error.h"
#include "engine/render/backend/Sdl.h"

#include <SDL_image.h>

namespace engine {

Bitmap LoadImage(const std::string& assetPath) {
    const std::string bytes = Assets::Read(assetPath);
    SdlPointer<SDL_Surface> image(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    if (image && image->format->format != SDL_PIXELFORMAT_RGBA32)
        image.reset(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!image)
        throw Error("{}: {}", assetPath, SDL_GetError());

    // SDL premultiplies only ARGB words, but it treats red and blue alike, so RGBA bytes come out right.
    static_assert(SDL_PIXELFORMAT_RGBA32 == SDL_PIXELFORMAT_ABGR8888);
    Bitmap bitmap(image->w, image->h);
    SDL_PremultiplyAlpha(image->w, image->h, SDL_PIXELFORMAT_ARGB8888, image->pixels, image->pitch,
                         SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), image->w * 4);
    return bitmap;
}

void SaveImage(const Bitmap& bitmap, const std::string& file) {
    const SdlPointer<SDL_Surface> image(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 32, bitmap.width * 4,
        SDL_PIXELFORMAT_RGBA32));
    if (!image || IMG_SavePNG(image.get(), file.c_str()) != 0)
        throw Error("{}: {}", file, SDL_GetError());
}

} // namespace engine
