#pragma once

#include <SDL.h>

#include <cstdint>

// A window by the name that the desktop knows it by, so that another process can show what belongs to it: a dialog
// that is the window's own is kept over it and moved with it. Only an X desktop names windows across processes.
namespace engine::DesktopWindow {

// 0 where the desktop gives no such name.
std::uint64_t Name(SDL_Window& window);
// The window of another process, to show dialogs over from this one; none where there is no such window on the
// desktop, or no desktop. It has the whole window's lifetime, as this process shows one dialog and ends.
SDL_Window* Named(std::uint64_t name);

} // namespace engine::DesktopWindow
