#pragma once

#include "engine/render/Texture.h"
#include "engine/render/backend/Sdl.h"

#include <string>
#include <vector>

namespace engine {

// Lets SDL see pixels that stay where they are.
SdlPointer<SDL_Surface> SurfaceOver(const Pixel* pixels, int width, int height, int rowLength);
// Decodes the contents of a picture file, on any thread. Throws an error that names the file.
Bitmap DecodeImage(const std::string& file, const std::string& bytes, Detail detail);
// Each a half of the one before, down to `count` of them: the smaller levels of a mipmapped texture.
std::vector<Bitmap> Halvings(const Bitmap& bitmap, int count);
// Writes an opaque picture. Throws an error that names the file.
void SaveImage(const Bitmap& bitmap, const std::string& file);

} // namespace engine
