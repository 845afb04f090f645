// The whole game in a real window, beside a bare one. Times are in milliseconds and memory in megabytes.
#include "Probes.h"

#include <benchmark/benchmark.h>

namespace {

using bench::FiguresOf;

constexpr double FrameBudget = 1000.0 / 60;

void Report(benchmark::State& state, double own, double against, double limit) {
    for ([[maybe_unused]] auto iteration : state) {
    }
    state.counters["own"] = own;
    state.counters["against"] = against;
    state.counters["ratio"] = own / against;
    state.counters["limit"] = limit;
}

void FirstPicture(benchmark::State& state) {
    // The best of several, since whatever else the machine does only ever adds time.
    double own = 1e9, bare = 1e9;
    for (int run = 0; run < 5; ++run) {
        own = std::min(own, bench::Measure("launch")["firstPicture"].AsDouble());
        bare = std::min(bare, bench::Measure("bare")["firstPicture"].AsDouble());
    }
    Report(state, own, bare, 1.5);
}

void HomeScreenUp(benchmark::State& state) {
    Report(state, FiguresOf("tour")["home"].AsDouble(), 2000, 1);
}

void SlowFrames(benchmark::State& state, const char* where) {
    const engine::Json& times = FiguresOf("tour")[where];
    Report(state, times["p99"].AsDouble(), FrameBudget, 1);
    state.counters["worst"] = times["worst"].AsDouble();
}

void PeakMemory(benchmark::State& state) {
    Report(state, FiguresOf("tour")["peak"].AsDouble(), FiguresOf("bare")["peak"].AsDouble(), 2);
}

void MemoryAfterAllLevels(benchmark::State& state) {
    Report(state, FiguresOf("campaign")["late"].AsDouble(), FiguresOf("campaign")["early"].AsDouble(), 1.1);
}

// A copy of the save that can't be made is tried again now and then, not at every frame, and fails at once.
void FramesWhileACopyOfTheSaveFails(benchmark::State& state) {
    const engine::Json& full = FiguresOf("fullsave")["full"];
    const engine::Json& room = FiguresOf("fullsave")["room"];
    Report(state, full["bestRunMedian"].AsDouble(), room["bestRunMedian"].AsDouble(), 1.2);
    state.counters["meanRatio"] = full["mean"].AsDouble() / room["mean"].AsDouble();
    state.counters["worst"] = full["worst"].AsDouble();
    state.counters["worstWithRoom"] = room["worst"].AsDouble();
}

// Bonus time writes what a kill there would record. On a save whose every commit takes 10 ms, its slowest frame in a
// hundred, logic and save without the drawing, may take twice that of ordinary play at most: a commit in more than one
// frame in a hundred takes most of the time of each, and shows as stutter.
void BonusTimeOnASlowSave(benchmark::State& state) {
    const engine::Json& bonusTime = FiguresOf("bonustime")["bonusTime"];
    const engine::Json& play = FiguresOf("bonustime")["play"];
    Report(state, bonusTime["p99"].AsDouble(), play["p99"].AsDouble(), 2);
    state.counters["worst"] = bonusTime["worst"].AsDouble();
    state.counters["frames"] = bonusTime["frames"].AsDouble();
    state.counters["commits"] = bonusTime["commits"].AsDouble();
    state.counters["playFrames"] = play["frames"].AsDouble();
    state.counters["playCommits"] = play["commits"].AsDouble();
}

// A close in bonus time plays the rest of it out unseen, on the same slow save. A player who closes the game takes
// anything within about a tenth of a second for at once: that is 25 times a close on the home screen, which takes a few
// milliseconds.
void CloseInBonusTime(benchmark::State& state) {
    const engine::Json& close = FiguresOf("bonustime")["close"];
    Report(state, close["inBonusTime"].AsDouble(), close["atHome"].AsDouble(), 25);
}

BENCHMARK(FirstPicture)->Iterations(1);
BENCHMARK(HomeScreenUp)->Iterations(1);
BENCHMARK_CAPTURE(SlowFrames, Map, "map")->Iterations(1);
BENCHMARK_CAPTURE(SlowFrames, Windows, "windows")->Iterations(1);
BENCHMARK_CAPTURE(SlowFrames, Play, "play")->Iterations(1);
BENCHMARK(PeakMemory)->Iterations(1);
BENCHMARK(MemoryAfterAllLevels)->Iterations(1);
BENCHMARK(FramesWhileACopyOfTheSaveFails)->Iterations(1);
BENCHMARK(BonusTimeOnASlowSave)->Iterations(1);
BENCHMARK(CloseInBonusTime)->Iterations(1);

} // namespace
