/*
 * Times two searches of the board's rules, for matches and for hints, against the yardstick's
 * frame. Both go through one template, which sets up a headless application, brings a random board
 * to the point of play and then runs the search alone, so loading isn't in the figures.
 */
#include "Yardstick.h"
#include "board/rules/EliminateRule.h"
#include "support/board/BoardTest.h"

namespace bench {
namespace {

using namespace EliminateModule;
using namespace EliminateModule::test;

// With a bare frame of 2 ms, a search may take 0.1 ms.
constexpr double SHARE_OF_A_FRAME = 0.05;

// Times a search of a full board in six colours.
template <class Search>
void TimeSearch(benchmark::State& state, Search search) {
    ContentResources resources;
    engine::Application application(HeadlessOptions());
    SetUpBoard(resources);
    constexpr int level = 900;
    InstallLevel(level, DrawLevel(RandomBoard(), {.colours = 6}));
    Eliminate::instance().ShowGame(level, 0, {}, {});
    const auto driver = Eliminate::instance().Manager();
    // An error set here also makes the whole program exit with a failure.
    if (!StepUntil([&] { return driver->IsPlaying(); }))
        return state.SkipWithError("the board did not load");
    // DoNotOptimize keeps the compiler from dropping a search whose result nobody reads.
    Yardstick().Compare(state, SHARE_OF_A_FRAME, [&] { benchmark::DoNotOptimize(search(driver->Rules())); });
}

void MatchSearch(benchmark::State& state) {
    TimeSearch(state, [](const EliminateRule& rules) { return rules.MatchSynthetic(); });
}

void HintSearch(benchmark::State& state) {
    TimeSearch(state, [](const EliminateRule& rules) { return rules.FindMostHint(); });
}

BENCHMARK(MatchSearch)->Iterations(200);
BENCHMARK(HintSearch)->Iterations(200);

} // namespace
} // namespace bench
