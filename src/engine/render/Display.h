#pragma once

#include "engine/core/Math.h"

#include <filesystem>
#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

class Sprite;
struct Bitmap;

// The game's window. It shows the portrait screen letterboxed at any size. A game runs the same without one, and
// one may be opened at any time.
class Display {
public:
    // Throws a one-line message when there is no desktop to open a window on. A hidden display needs none.
    Display(const std::string& title, bool hidden);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // Paints all cameras and shows the result.
    void DrawFrame();
    // Shows the last frame again, as it was painted: for while the game waits, when the scene may be gone already.
    void DrawAgain();
    // Paints all cameras into a picture, or a picture file, `width` pixels wide.
    Bitmap Capture(int width = 540);
    void SavePng(const std::filesystem::path& path, int width = 540);

    // The screen point (y up) under a point of the window (y down). It may lie outside the screen.
    Vec2 WindowToScreen(int x, int y) const;
    bool IsMinimised() const;
    void SetIcon(const Sprite& icon);
    // For what the desktop shows as the window's own.
    SDL_Window& Window() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace engine
