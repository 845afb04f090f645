#include "Yardstick.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/render/Display.h"
#include "support/board/BoardTest.h"
#include "support/board/Bot.h"

#include <algorithm>

namespace bench {
namespace {

using namespace engine;
using namespace EliminateModule;
using namespace EliminateModule::test;

// The board alone in a headless application.
class Board {
public:
    Board() { SetUpBoard(resources); }

    void Start(const Drawing& drawing, const LevelOptions& options = {}) {
        constexpr int LEVEL = 900;
        InstallLevel(LEVEL, DrawLevel(drawing, options));
        Eliminate::instance().Retry({.Level = LEVEL}, {}, {});
        if (!StepUntil([] { return Eliminate::instance().IsNormalGameState(); }))
            throw Error("the level did not start");
    }

    // Swaps two colour balls on a full board, which is the most that one move can set off.
    void SetOffEverything() {
        Drawing drawing = RandomBoard();
        drawing[4] = "? ? ? ? X X ? ? ?";
        Start(drawing, {.targets = {{EliminateItemType::Match1, 999}, {EliminateItemType::Match2, 999}}});
        DragCell({4, 4}, {4, 5});
    }

    static bool IsAtRest() { return Eliminate::instance().Manager()->IsAtRest(); }

private:
    ContentResources resources;
    Application application{HeadlessOptions()};
};

// Whole levels, with their loading and the bot's thinking. The ratio is real time over game time.
void HeadlessPlay(benchmark::State& state) {
    Board board;
    const float gameStart = Time::Now();
    double seconds = 0;
    for ([[maybe_unused]] auto iteration : state)
        seconds += SecondsOf([&] {
            board.Start(RandomBoard(), {.moves = 25, .targets = {{EliminateItemType::Match1, 60}}});
            Bot().Play();
        });
    const double gameSeconds = Time::Now() - gameStart;
    state.counters["times_real_time"] = gameSeconds / seconds;
    state.counters["ratio"] = seconds / gameSeconds;
    state.counters["limit"] = 0.01;
}
BENCHMARK(HeadlessPlay)->Iterations(10)->Unit(benchmark::kMillisecond);

// The logic of the most expensive frame of the biggest blast, starting from an empty pool each time.
void WorstBoardLogic(benchmark::State& state) {
    Board board;
    Yardstick yardstick;
    yardstick.CompareMeasured(state, 1, [&] {
        board.SetOffEverything();
        double worst = 0;
        while (!board.IsAtRest())
            worst = std::max(worst, SecondsOf([] { StepFrames(); }));
        return worst;
    });
}
BENCHMARK(WorstBoardLogic)->Iterations(15)->Unit(benchmark::kMillisecond);

// Logic and drawing, of frames in which the board is moving.
void BusyBoardFrame(benchmark::State& state) {
    Board board;
    Yardstick yardstick;
    Display display("bench", true);
    board.Start(RandomBoard(), {.moves = 999, .targets = {{EliminateItemType::Match1, 999}}});
    Bot bot;
    std::vector<double> frames;
    yardstick.CompareMeasured(state, 2, [&] {
        if (board.IsAtRest())
            bot.PlayOneMove();
        return frames.emplace_back(SecondsOf([&] {
            StepFrames();
            display.DrawFrame();
            Yardstick::FinishDrawing();
        }));
    });
    std::ranges::sort(frames);
    const double slowFrame = frames[frames.size() * 99 / 100];
    state.counters["p99_ms"] = slowFrame * 1000;
    if (slowFrame > Time::Step)
        state.SkipWithError(Format("one frame in a hundred takes {:.1f} ms", slowFrame * 1000).c_str());
}
BENCHMARK(BusyBoardFrame)->Iterations(1200)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench
