#include "engine/render/Display.h"

#include "engine/core/Error.h"
#include "engine/render/Sprite.h"
#include "engine/render/Stage.h"
#include "engine/render/backend/Device.h"
#include "engine/render/backend/Images.h"

#include <optional>

namespace engine {
namespace {

constexpr const char* NoDisplay = "there is no display to open a window on";

class Video {
public:
    explicit Video(bool hidden) {
        // Probing for a Wayland desktop that cannot be there would only make its library complain on the terminal.
        const char* desktop = SDL_getenv("XDG_RUNTIME_DIR") ? nullptr : "x11";
        // A hidden display leaves the desktop alone. A driver named in the environment wins either way.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, hidden ? "offscreen" : desktop);
        // Its close comes as the window's own event, and only a signal to end as a quit: the close asks before it
        // gives up what can't be saved, and a signal doesn't.
        SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw Error("{} ({})", NoDisplay, SDL_GetError());
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

// The largest area of the screen's shape in the middle of a window.
SDL_Rect Letterbox(glm::ivec2 window) {
    const Vec2 scales = Vec2(window) / ScreenSize;
    const glm::ivec2 size = glm::max(glm::round(ScreenSize * std::min(scales.x, scales.y)), Vec2(1));
    return {(window.x - size.x) / 2, (window.y - size.y) / 2, size.x, size.y};
}

SDL_Rect StartingSize(bool hidden) {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!hidden && (driver == "offscreen" || driver == "dummy"))
        throw Error(NoDisplay);
    SDL_Rect desktop;
    if (hidden || SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return Letterbox(ScreenSize / 2.f);
    // Leaves room for the title bar.
    return Letterbox(glm::min(Vec2(desktop.w, desktop.h) * 0.92f, ScreenSize));
}

SdlPointer<SDL_Window> OpenWindow(const std::string& title, bool hidden, const SDL_Rect& size) {
    const Uint32 flags =
        SDL_WINDOW_OPENGL | (hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SdlPointer<SDL_Window> window(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w, size.h, flags));
    if (!window)
        throw Error("cannot open a window: {}", SDL_GetError());
    SDL_SetWindowMinimumSize(window.get(), 180, 320);
    return window;
}

// Opening a window with OpenGL takes long enough to decode the pictures that its first frame will show.
Device::Head DecodeFirstPictures(DrawList& list, const SDL_Rect& size, bool hidden) {
    if (hidden)
        return {};
    Stage().Paint(list, static_cast<float>(size.w) / ScreenSize.x);
    return Device::StartEarly(list, size.w);
}

} // namespace

struct Display::State {
    State(const std::string& title, bool hidden)
        : video(hidden), size(StartingSize(hidden)), head(DecodeFirstPictures(list, size, hidden)),
          window(OpenWindow(title, hidden, size)), device(*window, !hidden, std::move(head)) {}

    Video video;
    DrawList list;
    SDL_Rect size;
    // Handed on to the device once the window is open.
    Device::Head head;
    SdlPointer<SDL_Window> window;
    Device device;
    // The area of the window that `list` was painted for, unless it was painted for a picture since.
    std::optional<SDL_Rect> shown;
    bool hasDrawn = false;
};

Display::Display(const std::string& title, bool hidden) : state(std::make_unique<State>(title, hidden)) {}

Display::~Display() = default;

void Display::DrawFrame() {
    const SDL_Rect area = Letterbox(state->device.OutputSize());
    Stage().Paint(state->list, static_cast<float>(area.w) / ScreenSize.x);
    state->device.Present(state->list, area);
    state->shown = area;
    // Only now, so that the first picture comes without delay.
    if (!std::exchange(state->hasDrawn, true))
        state->device.Prepare(Sprite::AllPages());
}

void Display::DrawAgain() {
    if (state->shown)
        state->device.Present(state->list, *state->shown);
}

Bitmap Display::Capture(int width) {
    const float resolution = static_cast<float>(width) / ScreenSize.x;
    state->shown.reset();
    Stage().Paint(state->list, resolution);
    return state->device.Rasterise(state->list, width, static_cast<int>(std::lround(ScreenSize.y * resolution)));
}

void Display::SavePng(const std::filesystem::path& path, int width) {
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path());
    SaveImage(Capture(width), path.string());
}

Vec2 Display::WindowToScreen(int x, int y) const {
    glm::ivec2 size{};
    SDL_GetWindowSize(state->window.get(), &size.x, &size.y);
    const SDL_Rect area = Letterbox(size);
    return Vec2(x - area.x, area.y + area.h - y) / Vec2(area.w, area.h) * ScreenSize;
}

bool Display::IsMinimised() const {
    return (SDL_GetWindowFlags(state->window.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

void Display::SetIcon(const Sprite& icon) {
    if (!icon)
        return;
    Bitmap page = icon.GetTexture()->Pixels();
    const Vec2 pageSize(page.width, page.height);
    const glm::ivec2 corner = glm::round(icon.Uv().min * pageSize), size = glm::round(icon.Uv().Size() * pageSize);
    const auto surface = SurfaceOver(&page.At(corner.x, corner.y), size.x, size.y, page.width);
    SDL_SetWindowIcon(state->window.get(), surface.get());
}

SDL_Window& Display::Window() const {
    return *state->window;
}

} // namespace engine
