// Has the bot play one level many times, and prints one line about it. `./check soak` runs it for every level.
#include "board/play/Eliminate.h"
#include "board/play/EliminateManager.h"
#include "engine/core/Log.h"
#include "support/board/BoardTest.h"
#include "support/board/Playtest.h"

#include <CLI/CLI.hpp>

#include <iostream>

using namespace EliminateModule::test;
using engine::Format;

namespace {

// Up to this level the bot is expected to win at least nine plays in ten, whether or not the level
// is marked as hard.
constexpr int LastEasyLevel = 10;
constexpr int PlentyOfMoves = 60;

struct Options {
    int level = 1;
    int seeds = 40;
    int firstSeed = 1;
    int attempt = 1;
    float carelessness = Bot::DEFAULT_CARELESSNESS;
};

// Plays every seed on construction and keeps only the wins. A loss shows merely as a seed without
// a win, and a play that ends in neither way is logged as an error, which makes the program fail.
struct Tally {
    Tally(const Playtest& playtest, const Options& options) {
        for (int seed = options.firstSeed; seed < options.firstSeed + options.seeds; ++seed) {
            const Playtest::Result result = playtest.Play(seed, options.attempt, options.carelessness);
            if (result.outcome == Outcome::Won)
                wins.push_back(result);
            else if (result.outcome != Outcome::Lost)
                engine::Log::Error("level {} stalls on seed {}", options.level, seed);
        }
    }

    // The value that this many percent of `outOf` plays stay within; 0 when so many weren't won.
    int Percentile(int Playtest::Result::* field, int percent, std::size_t outOf) {
        // Sorting reorders `wins`, so a Tally can't be const where percentiles are read. Counting
        // stars doesn't depend on the order.
        std::ranges::sort(wins, {}, field);
        // Plays that weren't won count as lying above all wins. With 40 plays and 50 percent the
        // rank is 20, the twenty-first smallest value; with only 18 wins there is none, and the
        // result is 0.
        const std::size_t rank = outOf * percent / 100;
        return rank < wins.size() ? wins[rank].*field : 0;
    }
    int OfWins(int Playtest::Result::* field, int percent) { return Percentile(field, percent, wins.size()); }
    long WithStars(int stars) const { return std::ranges::count(wins, stars, &Playtest::Result::stars); }

    std::vector<Playtest::Result> wins;
};

// Empty when the level is as difficult as its place in the game asks, within two standard errors.
std::string Verdict(const Options& options, bool hard, const Tally& tally) {
    const auto [least, most] = options.level <= LastEasyLevel ? std::pair(0.9, 1.0)
                               : hard                         ? std::pair(0.2, 0.5)
                                                              : std::pair(0.5, 0.9);
    // Two standard errors of a win rate over this many plays: for a rate of 0.5 and 40 seeds about
    // 0.16. A hard level is therefore too easy from 27 wins of 40, while 26 still pass.
    const auto noise = [&](double rate) { return 2 * std::sqrt(rate * (1 - rate) / options.seeds); };
    const double rate = static_cast<double>(tally.wins.size()) / options.seeds;
    if (rate < least - noise(least))
        return "TOO HARD";
    if (rate > most + noise(most))
        return "TOO EASY";
    // With few seeds the margin can swallow the lower limit, so a level without a single win may
    // get this far. It is caught here, before the comparison below would find zero equal to zero.
    if (tally.WithStars(3) == 0)
        return "NEVER THREE STARS";
    return tally.WithStars(3) == std::ssize(tally.wins) ? "ALWAYS THREE STARS" : "";
}

bool PrintResults(const Options& options) {
    using Result = Playtest::Result;
    const Playtest playtest(options.level);
    Tally tally(playtest, options);
    const std::string verdict = Verdict(options, playtest.IsHard(), tally);
    // The share of wins is a whole-number division that drops the fraction: 29 of 40 prints as
    // 72%. Moves and scores are percentiles of the wins alone.
    std::cout << Format("level {:3} {:4}  {:2} moves  won {:3}%  left {:2}  stars {:2}/{:2}/{:2}  "
                        "scores at 25/50/70%: {:5} {:5} {:5}  {}\n",
                        options.level, playtest.IsHard() ? "hard" : "",
                        playtest.Cover().SubLevelFor(options.attempt).countDown,
                        100 * tally.wins.size() / options.seeds, tally.OfWins(&Result::movesLeft, 50),
                        tally.WithStars(1), tally.WithStars(2), tally.WithStars(3), tally.OfWins(&Result::score, 25),
                        tally.OfWins(&Result::score, 50), tally.OfWins(&Result::score, 70), verdict);
    return verdict.empty();
}

void PrintMovesNeeded(const Options& options) {
    // With so many moves to spare, the moves used tell how many a level needs. The percentiles
    // here are of all seeds, not of the wins: the 70% column needs at least 29 wins of 40, or else
    // prints 0.
    Tally tally(Playtest(options.level, PlentyOfMoves), options);
    std::string line = Format("level {:3}  moves that win", options.level);
    for (const int percent : {20, 35, 50, 70, 80, 95})
        line += Format("  {}%: {:2}", percent, tally.Percentile(&Playtest::Result::movesUsed, percent, options.seeds));
    std::cout << line + "\n";
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    bool movesNeeded = false, picture = false, lesson = false;
    CLI::App app("Has a bot play a level, without boosters.", "tessel-playtest");
    app.add_option("level", options.level)->required();
    app.add_option("--seeds", options.seeds, "How many plays")->check(CLI::PositiveNumber);
    app.add_option("--first-seed", options.firstSeed, "Tune on other seeds than those that are reported");
    app.add_option("--attempt", options.attempt, "The play count, which chooses the variant");
    app.add_option("--carelessness", options.carelessness,
                   Format("How much better a move may look to the bot than it is; past {} it also overlooks moves "
                          "and goes by looks, and at 1 plays like a new player",
                          Bot::DEFAULT_CARELESSNESS))
        ->check(CLI::NonNegativeNumber);
    app.add_flag("--moves", movesNeeded, "Play with moves to spare, and print how many it takes; 0 is never");
    app.add_flag("--picture", picture, "Only draw the opening board, into screenshots/levels in the build folder");
    app.add_flag("--lesson", lesson, "Leave the first step of the level's lesson in the picture");
    // Returns from main on a wrong argument or a request for help, before anything is set up.
    CLI11_PARSE(app, argc, argv);

    bool passed = true;
    // Listens before the application exists, so errors during its set-up count as well. Any logged
    // error is printed with the level and fails the run, even if the level's verdict is good.
    const engine::LogCapture errors([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error)
            std::cout << Format("level {:3} error: {}\n", options.level, line);
        passed &= level != engine::LogLevel::Error;
    });
    engine::LogExceptions([&] {
        ContentResources resources;
        // Declared after the resources, so it is destroyed before them.
        const engine::Application application(HeadlessOptions());
        SetUpBoard(resources);
        if (picture) {
            Playtest(options.level).Open(options.firstSeed, options.attempt);
            // Gives the opening board time to settle before the lesson is hidden and the picture
            // is taken.
            StepSeconds(2.5f);
            if (!lesson)
                Eliminate::instance().Manager()->HideTutoral();
            Screenshot(Format("levels/{:03}", options.level));
        } else if (movesNeeded) {
            PrintMovesNeeded(options);
        } else if (!PrintResults(options)) {
            passed = false;
        }
    });
    // The exit status is 1 after a logged error or a verdict against the level, so a script that
    // runs many levels can tell which ones failed.
    return passed ? 0 : 1;
}
