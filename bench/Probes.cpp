#include "Probes.h"

#include "Yardstick.h"
#include "board/play/Eliminate.h"
#include "board/play/EliminateManager.h"
#include "economy/inventory/ItemTypeData.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Error.h"
#include "engine/core/Global.h"
#include "engine/render/Display.h"
#include "shell/prefs/CryptoPrefs.h"
#include "support/FailingDisk.h"
#include "support/FullDisk.h"
#include "support/board/Bot.h"
#include "support/game/GameTest.h"

#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numeric>
#include <thread>

namespace bench {

using namespace engine;
using namespace Tessel::Framework::MatchGame;
using EliminateModule::test::Bot;

namespace {

using Steady = std::chrono::steady_clock;

double MillisecondsSince(Steady::time_point start) {
    return std::chrono::duration<double, std::milli>(Steady::now() - start).count();
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

// What the process holds in memory now.
double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(6)) / 1024;
    throw Error("no resident size in /proc/self/status");
}

// Shows the headless game in a window, and times each frame: its logic, the bot's thinking and the drawing. The
// window opens at the first frame, as the game's own does.
class Screen : public Component {
public:
    // With `drawEvery` 1 it keeps to 60 Hz.
    explicit Screen(int drawEvery) : drawEvery(drawEvery) {}

    std::optional<Steady::time_point> firstPicture;
    std::vector<double> frames;

private:
    void OnFrame(float) override {
        if (firstPicture && Time::Frame() % drawEvery != 0)
            return;
        if (!display)
            display.emplace("Tessel", false);
        display->DrawFrame();
        Yardstick::FinishDrawing();
        firstPicture = firstPicture.value_or(Steady::now());
        if (drawEvery == 1) {
            frames.push_back(MillisecondsSince(frameStart));
            std::this_thread::sleep_until(frameStart + std::chrono::duration<float>(Time::Step));
        }
        frameStart = Steady::now();
    }

    std::optional<Display> display;
    int drawEvery;
    Steady::time_point frameStart = Steady::now();
};

// Times each frame of the headless game, its logic and the commit of its writes, from one frame to the next. The gap
// that `Skip` marks, in which the test's player thinks, is left out.
class Stopwatch : public Component {
public:
    void Skip() { skipping = true; }

    std::vector<double> frames;

private:
    void OnFrame(float) override {
        if (last && !std::exchange(skipping, false))
            frames.push_back(MillisecondsSince(*last));
        last = Steady::now();
    }

    std::optional<Steady::time_point> last;
    bool skipping = false;
};

class Player : public Tessel::Framework::MatchGame::test::GameTest {
public:
    Json FirstPicture(Steady::time_point start) {
        settings.clear();
        Boot([&](PlayerPrefService&) { OpenScreen(1); });
        engine::test::StepFrames();
        Json figures;
        figures.Set("firstPicture", MillisecondsSince(start) - MillisecondsSince(screen->firstPicture.value()));
        return figures;
    }

    Json Tour(Steady::time_point start) {
        Json figures;
        Open(40, 1);
        WaitForWindow("MainMenuWindow");
        figures.Set("home", MillisecondsSince(start));

        TakeFrames(figures, "startUp");
        GoHome();
        TakeFrames(figures, "windows");
        for (const float to : {300.f, 300.f, 300.f, 1600.f, 1600.f, 1600.f}) {
            engine::test::Drag({540, 950}, {540, to}, 20);
            engine::test::StepSeconds(1);
        }
        TakeFrames(figures, "map");
        EnterLevel(40);
        TakeFrames(figures, "loading");
        Bot().Play();
        TakeFrames(figures, "play");
        figures.Set("peak", PeakMegabytes());
        return figures;
    }

    // The memory held after 10 levels and after all of them: the resident size when a level's end window is up, the
    // largest of the last three levels at each end, since the heap grows and shrinks by a few megabytes at a time. The
    // peaks so far are there for comparison.
    Json Campaign() {
        constexpr int MovesPerLevel = 6;
        constexpr int EarlyLevel = 10;
        constexpr int Spread = 3;
        Json figures;
        double early = 0, late = 0;
        Open(6, 20);
        for (int level = 6; level <= Game().MaxLevel(); ++level) {
            GoHome();
            EnterLevel(level);
            Bot bot;
            for (int move = 0; move < MovesPerLevel && !bot.PlayOneMove(); ++move) {
            }
            WinLevel();
            WaitUntil("the level's end", [] { return FrontWindow().ends_with("Window"); }, 120);
            if (level <= EarlyLevel && level > EarlyLevel - Spread)
                early = std::max(early, ResidentMegabytes());
            if (level > Game().MaxLevel() - Spread)
                late = std::max(late, ResidentMegabytes());
            figures.Set(level <= EarlyLevel ? "earlyPeak" : "latePeak", PeakMegabytes());
        }
        figures.Set("early", early);
        figures.Set("late", late);
        return figures;
    }

    // The game's frames on the home screen, in milliseconds and without the drawing, which the save has no part in,
    // with a big save whose coin count is damaged: while the disk has no room for a copy of the save, which is tried
    // again now and then, and with room. Something small is written at every frame, as during play, and each run
    // outlasts the pause between two tries of the copy: a try at every commit would slow most frames, and the tries
    // that are due fall within every run. Runs of each kind take turns, and each kind is timed by its best run, the one
    // with the lowest median: what else the machine does only ever adds time, and on a busy machine it weighs on a few
    // runs of one kind more than on the other's. The copy that a run with room makes is deleted after it.
    Json FullSave() {
        constexpr int Rounds = 20;
        constexpr int FramesPerRun = static_cast<int>((KeyValueStore::CopyRetryPause + 1) / Time::Step);
        // Each commit adds a page to the save's log, which a run's writes take beyond the room that the tests leave
        // beside a save of 400 KB: this one has ten times as much, and room for the log of a run, not for a copy.
        constexpr int Records = 32000;
        constexpr rlim_t Room = 3 * 1024 * 1024;
        Open(6, 0);
        for (int record = 0; record < Records; ++record)
            Global<KeyValueStore>().Set(Format("records.{}", record), std::string(100, '*'));
        Prefs().UserPrefs().Set(CryptoPrefs::GetHash(Game().ItemTypeData().GetItem(KnapItemType::Coin)->TypeStr),
                                CryptoPrefs::Encrypt("many"));
        Quit();
        ExpectError("your coin count is damaged");
        std::map<bool, std::vector<double>> framesOnAFullDisk;
        std::map<bool, double> bestRunMedian{{false, 1e9}, {true, 1e9}};
        for (int run = 0; run <= 2 * Rounds; ++run) {
            const bool full = run % 2 == 0;
            std::optional<engine::test::FullDisk> disk;
            if (full)
                disk.emplace(Room);
            Launch();
            GoHome();
            std::vector<double> frames;
            for (int frame = 0; frame < FramesPerRun; ++frame) {
                Prefs().SetInt("LevelBestScore", frame);
                const Steady::time_point start = Steady::now();
                engine::test::StepFrames();
                frames.push_back(MillisecondsSince(start));
            }
            if (run > 0) { // The first warms the caches up.
                std::ranges::copy(frames, std::back_inserter(framesOnAFullDisk[full]));
                std::ranges::nth_element(frames, frames.begin() + FramesPerRun / 2);
                bestRunMedian[full] = std::min(bestRunMedian[full], frames[FramesPerRun / 2]);
            }
            Quit();
            std::filesystem::remove(SaveFolder() + "/save.db.damaged");
        }
        Json figures;
        for (auto& [full, frames] : framesOnAFullDisk) {
            std::ranges::sort(frames);
            Json& times = figures.Set(full ? "full" : "room", {});
            times.Set("bestRunMedian", bestRunMedian[full]);
            times.Set("mean", std::accumulate(frames.begin(), frames.end(), 0.0) / static_cast<double>(frames.size()));
            times.Set("worst", frames.back());
        }
        return figures;
    }

    // Bonus time on a level with many spare moves, beside ordinary play of the same level, on a save whose every commit
    // takes 10 ms, as on a slow or busy disk. Frames are timed without the drawing, which the save has no part in, and
    // without the bot's thinking. Then the time from a close to the end of the application, in bonus time, where the
    // rest of it is played out unseen, and on the home screen: the best of a few of each, since what else the machine
    // does only ever adds time.
    Json BonusTime() {
        constexpr int Closes = 3;
        engine::test::FailingDisk disk;
        engine::test::FailingDisk::slowness = std::chrono::milliseconds(10);
        Json figures;
        Open(BonusLevel, 0);
        GoHome();
        EnterLevel(BonusLevel);
        const auto stopwatch = Object::Create("Stopwatch")->Add<Stopwatch>();
        const auto takeFrames = [&](std::string_view phase) {
            Json& times = TakeFrames(figures, phase, std::exchange(stopwatch->frames, {}));
            times.Set("commits", std::exchange(engine::test::FailingDisk::commits, 0));
        };
        engine::test::FailingDisk::commits = 0;
        PlayMoves([&] { stopwatch->Skip(); });
        takeFrames("play");
        PlayIntoBonusTime();
        const auto board = Eliminate::instance().Manager();
        WaitUntil("the end of bonus time", [&] { return board->IsWinBonusEnd(); }, 120);
        takeFrames("bonusTime");
        if (figures["bonusTime"]["commits"].AsInt() == 0)
            throw Error("the slow disk saw no commit of the win");

        double atHome = 1e9, inBonusTime = 1e9;
        for (int close = 0; close < Closes; ++close) {
            Open(BonusLevel, 0);
            GoHome();
            atHome = std::min(atHome, SecondsOf([&] { Quit(); }) * 1000);
            Open(BonusLevel, 0);
            GoHome();
            EnterLevel(BonusLevel);
            PlayMoves();
            PlayIntoBonusTime();
            inBonusTime = std::min(inBonusTime, SecondsOf([&] { Quit(); }) * 1000);
        }
        Json& closes = figures.Set("close", {});
        closes.Set("atHome", atHome);
        closes.Set("inBonusTime", inBonusTime);
        return figures;
    }

private:
    // Of the levels with the most moves, 28.
    static constexpr int BonusLevel = 18;

    void TestBody() override {}

    // A few moves, after which most of the level's are left. The bot thinks after each `thinking`.
    void PlayMoves(const std::function<void()>& thinking = {}) {
        constexpr int Moves = 6;
        Bot bot;
        bot.onTurn = thinking;
        for (int move = 0; move < Moves; ++move)
            if (bot.PlayOneMove())
                throw Error("the level ended after {} moves", move);
        const auto board = Eliminate::instance().Manager();
        WaitUntil("the board at rest", [&] { return board->IsAtRest(); });
    }

    // Collects the rest of the targets at once, and goes on until the banner is over: every move that is left is spare.
    void PlayIntoBonusTime() {
        CollectTargets();
        const auto board = Eliminate::instance().Manager();
        WaitUntil("bonus time", [&] { return board->CanSkipWinLopping(); });
    }

    // Unseen with `drawEvery` 0.
    void Open(int level, int drawEvery) {
        settings.clear();
        LaunchAtLevel(level, [&](PlayerPrefService&) {
            if (drawEvery > 0)
                OpenScreen(drawEvery);
        });
    }

    void OpenScreen(int drawEvery) {
        screen = Object::Create("Screen")->Add<Screen>(drawEvery);
        Global<Mixer>().Open();
    }

    void TakeFrames(Json& figures, std::string_view name) {
        Json& times = TakeFrames(figures, name, std::exchange(screen->frames, {}));
        // Work that a loading point should have done: clips decoded during these frames.
        const int decodes = Global<Mixer>().DecodeCount();
        times.Set("soundDecodes", decodes - std::exchange(decodesBefore, decodes));
    }

    static Json& TakeFrames(Json& figures, std::string_view name, std::vector<double> frames) {
        std::ranges::sort(frames);
        Json& times = figures.Set(name, {});
        times.Set("frames", static_cast<int>(frames.size()));
        times.Set("p99", frames.at(frames.size() * 99 / 100));
        times.Set("worst", frames.back());
        return times;
    }

    Handle<Screen> screen;
    int decodesBefore = 0;
};

Json BareWindow(Steady::time_point start) {
    Json figures;
    Yardstick yardstick(true);
    yardstick.DrawFrame();
    figures.Set("firstPicture", MillisecondsSince(start));
    for (int frame = 0; frame < 60; ++frame)
        yardstick.DrawFrame();
    figures.Set("peak", PeakMegabytes());
    return figures;
}

} // namespace

int RunProbe(std::string_view name) {
    const Steady::time_point start = Steady::now();
    const Json figures = name == "bare"        ? BareWindow(start)
                         : name == "launch"    ? Player().FirstPicture(start)
                         : name == "tour"      ? Player().Tour(start)
                         : name == "fullsave"  ? Player().FullSave()
                         : name == "bonustime" ? Player().BonusTime()
                                               : Player().Campaign();
    std::cout << figures.Dump();
    return 0;
}

Json Measure(const std::string& probe) {
    const std::string command = Format("/proc/{}/exe {} {}", getpid(), ProbeOption, probe);
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    for (int c = 0; pipe && (c = std::fgetc(pipe)) != EOF;)
        output += static_cast<char>(c);
    if (!pipe || pclose(pipe) != 0 || !output.starts_with('{'))
        throw Error("the probe \"{}\" failed: {}", probe, output);
    return Json::Parse(output);
}

const Json& FiguresOf(const std::string& probe) {
    static std::map<std::string, Json> known;
    if (!known.contains(probe))
        known[probe] = Measure(probe);
    return known[probe];
}

} // namespace bench
