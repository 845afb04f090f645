#pragma once

#include "engine/render/Texture.h"
#include "engine/render/backend/Sdl.h"

#include <string>

namespace engine {

// Lets SDL see pixels that stay where they are.
SdlPointer<SDL_Surface> SurfaceOver(const Pixel* pixels, int width, int height, int rowLength);
// Decodes the contents of a picture file, on any thread. Throws an error that names the file.
Bitmap DecodeImage(const std::string& file, const std::string& bytes, Detail detail);
// Writes an opaque picture. Throws an error that names the file.
void SaveImage(const Bitmap& bitmap, const std::string& file);

} // namespace engine
