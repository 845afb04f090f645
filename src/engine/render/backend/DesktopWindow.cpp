#include "engine/render/backend/DesktopWindow.h"

#include <SDL_syswm.h>

namespace engine::DesktopWindow {

std::uint64_t Name(SDL_Window& window) {
    SDL_SysWMinfo desktop;
    SDL_VERSION(&desktop.version);
    if (SDL_GetWindowWMInfo(&window, &desktop) != SDL_TRUE || desktop.subsystem != SDL_SYSWM_X11)
        return 0;
    return desktop.info.x11.window;
}

SDL_Window* Named(std::uint64_t name) {
    if (name == 0)
        return nullptr;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return nullptr;
    SDL_Window* window = SDL_CreateWindowFrom(reinterpret_cast<const void*>(static_cast<std::uintptr_t>(name)));
    // Taken by another desktop, it is not that window, and a dialog over it would not show at all.
    return window && Name(*window) == name ? window : nullptr;
}

} // namespace engine::DesktopWindow
