#pragma once

#include "engine/render/Texture.h"

#include <string>

namespace engine {

/// Decodes a picture of the built content. Throws an error that names the file.
Bitmap LoadImage(const std::string& assetPath);
/// Writes an opaque picture. Throws an error that names the file.
void SaveImage(const Bitmap& bitmap, const std::string& file);

} // namespace engine
