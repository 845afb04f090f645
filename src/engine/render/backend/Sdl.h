/*
 * Gives SDL windows, renderers, textures and surfaces a single owner, which hands each to the SDL
 * function that frees its type when the owner goes.
 */
#pragma once

#include <SDL.h>

#include <memory>

namespace engine {

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

// Owns something that SDL made.
template <class T>
using SdlPointer = std::unique_ptr<T, SdlDeleter>;

} // namespace engine
