/*
 * Decodes picture files into RGBA pixels with premultiplied alpha, makes the smaller levels from
 * them, and writes pixels out as PNG. Decoding and saving wrap a bitmap's own memory in an SDL
 * surface, so SDL works on those pixels directly. A failed load or save is thrown as an error with
 * the file's name and SDL's message.
 */
#include "engine/render/backend/Images.h"

#include "engine/core/Error.h"
#include "engine/render/backend/Sdl.h"

#include <SDL_image.h>

#include <algorithm>

namespace engine {

// `rowLength` counts pixels while SDL wants bytes, hence the 4. The surface doesn't own the
// pixels, so they must outlive it.
SdlPointer<SDL_Surface> SurfaceOver(const Pixel* pixels, int width, int height, int rowLength) {
    return SdlPointer<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels), width, height, 32,
                                                                      rowLength * 4, SDL_PIXELFORMAT_RGBA32));
}

Bitmap DecodeImage(const std::string& file, const std::string& bytes, Detail detail) {
    // The final 1 has the stream closed after loading, even when that fails.
    SdlPointer<SDL_Surface> image(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    if (image && image->format->format != SDL_PIXELFORMAT_RGBA32)
        image.reset(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_RGBA32, 0));
    // Catches a failed load as well as a failed conversion.
    if (!image)
        throw Error("{}: {}", file, SDL_GetError());

    // SDL premultiplies only ARGB words, but it treats red and blue alike, so RGBA bytes come out right.
    static_assert(SDL_PIXELFORMAT_RGBA32 == SDL_PIXELFORMAT_ABGR8888);
    SDL_PremultiplyAlpha(image->w, image->h, SDL_PIXELFORMAT_ARGB8888, image->pixels, image->pitch,
                         SDL_PIXELFORMAT_ARGB8888, image->pixels, image->pitch);

    // The lower limit of 1 keeps thin pictures: at half detail, 5 by 1 becomes 2 by 1.
    const int divisor = detail == Detail::Half ? 2 : 1;
    Bitmap bitmap(std::max(image->w / divisor, 1), std::max(image->h / divisor, 1));
    const auto target = SurfaceOver(bitmap.pixels.data(), bitmap.width, bitmap.height, bitmap.width);
    (detail == Detail::Half ? SDL_SoftStretchLinear : SDL_SoftStretch)(image.get(), nullptr, target.get(), nullptr);
    return bitmap;
}

std::vector<Bitmap> Halvings(const Bitmap& bitmap, int count) {
    std::vector<Bitmap> levels;
    // Stops early at 1 by 1. `larger` is set anew after each `push_back`, which may have moved the
    // levels.
    for (const Bitmap* larger = &bitmap; std::ssize(levels) < count && (larger->width > 1 || larger->height > 1);
         larger = &levels.back()) {
        Bitmap half(std::max(larger->width / 2, 1), std::max(larger->height / 2, 1));
        // A side of one pixel stays one pixel.
        const int right = larger->width > 1 ? 1 : 0, down = larger->height > 1 ? 1 : 0;
        for (int y = 0; y < half.height; ++y) {
            const Pixel* above = &larger->At(0, 2 * y);
            const Pixel* below = &larger->At(0, 2 * y + down);
            Pixel* out = &half.At(0, y);
            for (int x = 0; x < half.width; ++x) {
                // A width of 5 gives two pixels, from columns 0 to 3; the odd last column is left
                // out.
                const int left = (right + 1) * x;
                for (int channel = 0; channel < 4; ++channel)
                    out[x][channel] =
                        static_cast<std::uint8_t>((above[left][channel] + above[left + right][channel] +
                                                   below[left][channel] + below[left + right][channel] + 2) /
                                                  4);
            }
        }
        levels.push_back(std::move(half));
    }
    return levels;
}

void SaveImage(const Bitmap& bitmap, const std::string& file) {
    const auto image = SurfaceOver(bitmap.pixels.data(), bitmap.width, bitmap.height, bitmap.width);
    if (!image || IMG_SavePNG(image.get(), file.c_str()) != 0)
        throw Error("{}: {}", file, SDL_GetError());
}

} // namespace engine
