/*
 * Draws the bare frame and sets other work against it. The constructor opens a window and makes
 * the three textures that each frame reuses, so a frame's time holds drawing only. Compare wraps
 * its work in a stopwatch and hands over to CompareMeasured, which collects both series of times
 * and turns their medians into the counters.
 */
#include "Yardstick.h"

#include "engine/core/Error.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {
namespace {

engine::SdlPointer<SDL_Texture> MakeTexture(SDL_Renderer& renderer, int width, int height, SDL_BlendMode blend) {
    engine::SdlPointer<SDL_Texture> texture(
        SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
    const std::vector<Uint32> pixels(static_cast<std::size_t>(width) * height, 0xc04080f0);
    // The pitch is in bytes, four to a pixel: 4320 for the picture's 1080.
    SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(texture.get(), blend);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

// Takes a copy to sort, and needs at least one value. Of an even number it gives the upper of the
// middle two: 3 for 1, 2, 3, 4.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

} // namespace

double SecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

Yardstick::Yardstick(bool shown) {
    // The video driver is chosen when the subsystem starts, so the hint has to come first.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, shown ? nullptr : "offscreen");
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    window.reset(SDL_CreateWindow("yardstick", 0, 0, 540, 960, (shown ? 0 : SDL_WINDOW_HIDDEN) | SDL_WINDOW_OPENGL));
    renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED));
    if (!renderer)
        throw engine::Error("cannot draw the yardstick: {}", SDL_GetError());
    picture = MakeTexture(*renderer, 1080, 1920, SDL_BLENDMODE_BLEND);
    cell = MakeTexture(*renderer, 128, 128, SDL_BLENDMODE_BLEND);
    particle = MakeTexture(*renderer, 96, 96, SDL_BLENDMODE_ADD);
}

// Textures belong to the renderer and the renderer to the window, so they go in that order, and
// all before SDL's video shuts down. Left to the members' own destructors, they would go after it.
Yardstick::~Yardstick() {
    for (auto* texture : {&picture, &cell, &particle})
        texture->reset();
    renderer.reset();
    window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Needs a current OpenGL context, in which glFinish is looked up at each call.
void Yardstick::FinishDrawing() {
    reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"))();
}

void Yardstick::DrawFrame() {
    SDL_RenderClear(renderer.get());
    SDL_RenderCopy(renderer.get(), picture.get(), nullptr, nullptr);
    for (int i = 0; i < CellCount; ++i) {
        // Nine cells of 56 take 504 of the 540 across, which leaves 18 at each side.
        const SDL_Rect place{18 + i % 9 * 56, 228 + i / 9 % 9 * 56, 56, 56};
        SDL_RenderCopy(renderer.get(), cell.get(), nullptr, &place);
    }
    for (int i = 0; i < ParticleCount; ++i) {
        const SDL_Rect place{20 + i * 37 % 480, 230 + i * 53 % 480, 22, 22};
        SDL_RenderCopyEx(renderer.get(), particle.get(), nullptr, &place, i * 7, nullptr, SDL_FLIP_NONE);
    }
    SDL_RenderPresent(renderer.get());
    FinishDrawing();
}

void Yardstick::Compare(benchmark::State& state, double limit, const std::function<void()>& frame) {
    CompareMeasured(state, limit, [&] { return SecondsOf(frame); });
}

void Yardstick::CompareMeasured(benchmark::State& state, double limit, const std::function<double()>& measure) {
    std::vector<double> own, bare;
    for ([[maybe_unused]] auto iteration : state) {
        own.push_back(measure());
        // The bare frame stays out of the benchmark's own time. Taking turns lets a slow spell of
        // the machine weigh on both series alike.
        state.PauseTiming();
        bare.push_back(SecondsOf([this] { DrawFrame(); }));
        state.ResumeTiming();
    }
    state.counters["bare_ms"] = Median(bare) * 1000;
    state.counters["ratio"] = Median(own) / Median(bare);
    state.counters["limit"] = limit;
}

} // namespace bench
