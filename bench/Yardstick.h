#pragma once

#include "engine/render/backend/Sdl.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace bench {

double SecondsOf(const std::function<void()>& work);

// One frame drawn with bare SDL calls at 540 x 960: a full-screen picture, 162 cell-sized sprites and 200 particles.
// Machines differ, so the benchmarks state their limits as multiples of this frame's time.
class Yardstick {
public:
    static constexpr int CellCount = 162;
    static constexpr int ParticleCount = 200;

    // Off screen, unless it is to be `shown` on the desktop.
    explicit Yardstick(bool shown = false);
    ~Yardstick();

    // Runs `frame` and the bare frame in turn, for all of the benchmark's iterations, and sets the counters "ratio"
    // (of their median times) and "limit". The program fails when a ratio is over its limit.
    void Compare(benchmark::State& state, double limit, const std::function<void()>& frame);

    // The same for work that times the part of itself that counts, in seconds.
    void CompareMeasured(benchmark::State& state, double limit, const std::function<double()>& measure);

    // Waits until what was drawn last is really done.
    static void FinishDrawing();
    void DrawFrame();

private:
    engine::SdlPointer<SDL_Window> window;
    engine::SdlPointer<SDL_Renderer> renderer;
    engine::SdlPointer<SDL_Texture> picture, cell, particle;
};

} // namespace bench
