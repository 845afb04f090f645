// What a player can do between two steps of the game: close it, kill it, or change its language.
#include "activities/collection/CollectionService.h"
#include "activities/rush/RushLevelService.h"
#include "activities/starbox/StarBoxService.h"
#include "board/model/cells/EliminateGrid.h"
#include "board/model/items/EliminateItem.h"
#include "board/play/Eliminate.h"
#include "board/play/EliminateManager.h"
#include "board/rules/EliminateRule.h"
#include "economy/inventory/KnapsackItemMgr.h"
#include "economy/progress/LevelGiftService.h"
#include "economy/progress/LevelService.h"
#include "economy/progress/PassLevelInfo.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Global.h"
#include "engine/core/Time.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Text.h"
#include "screens/pause/PauseWindow.h"
#include "shell/debug/DebugCommandService.h"
#include "shell/language/LanguageService.h"
#include "shell/loading/GameLoadingWindow.h"
#include "support/board/Bot.h"
#include "support/board/DrawnLevel.h"
#include "support/game/ActivityTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <thread>

namespace Tessel::Framework::MatchGame::test {
namespace {

using namespace engine;

class Interruptions : public ActivityTest {
protected:
    // The texts on the screen that have a word in Latin letters.
    static std::set<std::string> LatinTexts() {
        const std::regex word("[A-Za-z]{4}");
        std::set<std::string> texts;
        for (const Handle<Text>& text : Game().WindowService().WindowContainer()->Owner().GetAllInChildren<Text>())
            if (text->IsRunning() && std::regex_search(text->GetText(), word))
                texts.insert(text->Owner().Path() + ": " + text->GetText());
        return texts;
    }

    // As the system may end it: once `play` is done and its writes are committed, with nothing run on the way out.
    void KillAfter(const std::function<void()>& play) {
        Quit(); // the child has the save to itself
        const auto playUntilKilled = [&] {
            play();
            StepFrames();
            std::raise(SIGKILL);
        };
        ASSERT_EXIT(playUntilKilled(), testing::KilledBySignal(SIGKILL), "");
    }
    // After one move on the board that `reach` leads to.
    void KillInLevel(const std::function<void()>& reach) {
        KillAfter([&] {
            Launch();
            reach();
            static_cast<void>(EliminateModule::test::Bot().PlayOneMove());
        });
    }

    // What a won level leaves: its record, the stars in the star box, and the count of every task.
    struct Recorded {
        PassLevelInfo record;
        int starBox = 0;
        std::map<std::pair<int, int>, int> tasks; // by activity and task
        int owedAtLaunch = 0;                     // the level of a win that the launch found still owed
        int collected = 0;                        // of the collection activity
    };
    static constexpr int WonLevel = 34;

    // From a new save, level 34 by the same moves each time, into the frame in which its targets are met.
    void PlayIntoWin() {
        LaunchAtHome(WonLevel, [](PlayerPrefService& prefs) { prefs.SetBool("EnjoyMarked", true); });
        EnterLevel(WonLevel);
        WaitUntil("the board", [] { return Game().IsNormalGameState(); });
        EliminateModule::test::Bot bot;
        for (int move = 0; move < 4; ++move)
            ASSERT_FALSE(bot.PlayOneMove());
        CollectTargets();
        const auto board = Eliminate::instance().Manager();
        WaitUntil("the win", [&] { return board->IsGameWin(); });
    }
    void ForgetSave() {
        Quit();
        for (const auto& entry : std::filesystem::directory_iterator(SaveFolder()))
            std::filesystem::remove_all(entry.path());
    }
    // At the next launch.
    Recorded Relaunch() {
        Quit();
        Recorded seen;
        Launch([&](PlayerPrefService& prefs) {
            seen.owedAtLaunch = prefs.GetObject<PassLevelInfo>(GameStart::OwedWinSaveKey).level;
        });
        seen.record = Prefs().GetObject<PassLevelInfo>(LevelService::PassLevelInfoKey(WonLevel));
        seen.starBox = Game().StarBoxService().StarNum();
        seen.collected = Game().CollectionService().GetCurrency(1);
        for (const Activity* activity : Game().ActivityService().GetInActionActivities())
            for (int task = 0; task < activity->TaskCount(); ++task)
                seen.tasks[{activity->ActivityId(), task}] = activity->GetTaskByIndex(task).Process();
        return seen;
    }
    // Into bonus time, then a tap that skips it: what the next launch finds.
    Recorded SkippedAfter(float seconds) {
        return SkippedInFrame(static_cast<int>(std::lround(seconds / Time::Step)) + TapFrames);
    }
    // The same for a tap that lands in that frame after the win.
    static constexpr int TapFrames = 2; // its touch begins in the first, and ends in the second
    Recorded SkippedInFrame(int frame) {
        PlayIntoWin();
        StepFrames(frame - TapFrames);
        engine::test::Tap({540, 960});
        EXPECT_TRUE(Eliminate::instance().Manager()->IsWinBonusEnd()) << "the tap skipped bonus time";
        WaitForWindow("SuccessWindow", 120);
        return Relaunch();
    }
    // The same win, value by value.
    static void ExpectRecordedAs(const Recorded& recorded, const Recorded& expected) {
        EXPECT_EQ(recorded.record.score, expected.record.score);
        EXPECT_EQ(recorded.record.stars, expected.record.stars);
        EXPECT_EQ(recorded.starBox, expected.starBox);
        EXPECT_EQ(recorded.tasks, expected.tasks);
        EXPECT_EQ(recorded.collected, expected.collected);
    }
    // A close recorded the win itself, as `expected` has it.
    static void ExpectClosedAs(const Recorded& closed, const Recorded& expected) {
        EXPECT_EQ(closed.owedAtLaunch, 0) << "the close recorded the win";
        ExpectRecordedAs(closed, expected);
    }
};

TEST_F(Interruptions, ClosingTheGameOnTheWayHomeKeepsTheWin) {
    const auto loading = [] { return FrontWindow() == "GameLoadingWindow"; };
    const auto starFlies = [] { return static_cast<bool>(Find("StarBoxEntry/HintEntityRoot/FlyItem")); };
    const struct {
        const char* moment;
        std::function<bool()> reached;
        int levelAfter;
    } cases[] = {
        {"the loading screen", loading, 12},
        {"the star before the hop", starFlies, 13},
        {"the star before the pop-ups", starFlies, 13},
    };
    settings.push_back("MaxLevel=13");
    LaunchAtHome(11);
    for (const auto& [moment, reached, levelAfter] : cases) {
        GoHome();
        PlayAndWin(Game().CurPlayerLevel());
        StepFrames(2);
        if (FrontWindow() == "FreeGiftsWindow")
            Tap("Close");
        WaitUntil(moment, reached);
        Restart();
        EXPECT_EQ(Game().CurPlayerLevel(), levelAfter) << moment;
        EXPECT_EQ(Lives(), 5) << moment;
    }
}

TEST_F(Interruptions, ALevelGiftComesOnceWhereverTheWayHomeIsCut) {
    const auto leaveTheWonWindow = [this] {
        Tap("Continue");
        StepFrames(2);
        if (FrontWindow() == "FreeGiftsWindow")
            Tap("Close");
    };
    const struct {
        const char* moment;
        int level;
        std::function<void()> reach; // empty: the game goes on
        int coins;
        int hammers;
    } cases[] = {
        {"the won window", 9, [] {}, 200, 0},
        {"the home screen before the hop", 9,
         [&] {
             leaveTheWonWindow();
             WaitUntil("the home screen", [] { return FrontWindow() == "MainMenuWindow" && !Game().IsPlaying(); });
         },
         200, 0},
        {"the rush's introduction", 25,
         [&] {
             leaveTheWonWindow();
             Reach("RushIntroduceWindow");
         },
         300, 1},
        {"nowhere", 9, {}, 200, 0},
    };
    for (const auto& [moment, level, reach, coins, hammers] : cases) {
        // The rating prompt of level 25 would cover the won window.
        LaunchAtHome(level, [](PlayerPrefService& prefs) { prefs.SetBool("EnjoyMarked", true); });
        EnterLevel(level);
        WinLevel();
        WaitForWindow("SuccessWindow", 120);
        const int coinsBefore = Coins(), hammersBefore = Owned(KnapItemType::InHammer);
        if (reach) {
            reach();
            Restart();
        } else {
            leaveTheWonWindow();
        }
        GoHome();
        EXPECT_EQ(Coins(), coinsBefore + coins) << moment;
        EXPECT_EQ(Owned(KnapItemType::InHammer), hammersBefore + hammers) << moment;
        Restart();
        GoHome();
        EXPECT_EQ(Coins(), coinsBefore + coins) << moment << ", once";
        EXPECT_EQ(Owned(KnapItemType::InHammer), hammersBefore + hammers) << moment << ", once";
    }
}

TEST_F(Interruptions, ClosingTheGameDuringBonusTimeCostsNoLife) {
    using namespace EliminateModule::test;
    LaunchAtHome(7, [](PlayerPrefService&) {
        InstallLevel(7, DrawLevel({"1 2 1 3 4 5", "3 1 4 5 2 3", "4 5 2 3 4 2"},
                                  {.targets = {{EliminateModule::EliminateItemType::Match1, 3}}}));
    });
    EnterLevel(7);
    const auto board = Eliminate::instance().Manager();
    for (Bot bot; !board->IsGameWin(); static_cast<void>(StepUntil([&] { return board->IsGameWin(); }, 4)))
        ASSERT_FALSE(bot.PlayOneMove());
    ASSERT_EQ(Game().CurPlayerLevel(), 7) << "the win was reported already";
    Restart();
    EXPECT_EQ(Lives(), 5);
    EXPECT_EQ(Prefs().GetInt("Level7_FailTimes"), 0);
}

// The level is the player's from the frame in which its targets are met; bonus time only adds to it.
TEST_F(Interruptions, ALevelWonInBonusTimeIsRecordedOnceHoweverTheGameEnds) {
    enum class End { Closed, Killed, WonWindow };
    const struct {
        const char* how;
        int level;
        End end;
    } cases[] = {
        {"closed in bonus time", 25, End::Closed},
        {"killed in bonus time", 29, End::Killed},
        {"closed on the won window", 31, End::WonWindow},
    };
    // Gives the score with which bonus time began.
    const auto playIntoBonusTime = [this](int level) {
        EnterLevel(level);
        WaitUntil("the board", [] { return Game().IsNormalGameState(); });
        CollectTargets();
        const auto board = Eliminate::instance().Manager();
        WaitUntil("bonus time", [&] { return board->CanSkipWinLopping(); });
        const int score = board->InstantiateStatisticsData().GetTotalScore();
        StepSeconds(1);
        EXPECT_FALSE(board->IsWinBonusEnd()) << "the spare moves are still being turned into specials";
        return score;
    };
    const auto theRunIsOn = [](PlayerPrefService& prefs) {
        prefs.SetRushStartTimeTicks(Clock::Now());
        prefs.SetBool("EnjoyMarked", true); // or the rating prompt might cover the won window
    };
    for (const auto& [how, level, end] : cases) {
        LaunchAtHome(level, theRunIsOn);
        const int streak = Prefs().GetContinueRushCount();
        int scoreAtBonusTime = 0;
        if (end == End::Killed) {
            SCOPED_TRACE(how);
            KillAfter([&] {
                Launch();
                GoHome();
                static_cast<void>(playIntoBonusTime(level));
            });
            Launch();
        } else {
            scoreAtBonusTime = playIntoBonusTime(level);
            if (end == End::WonWindow)
                WaitForWindow("SuccessWindow", 120);
            Restart();
        }
        const auto record = Prefs().GetObject<PassLevelInfo>(LevelService::PassLevelInfoKey(level));
        EXPECT_EQ(record.level, level) << how;
        EXPECT_GE(record.stars, 1) << how;
        if (end != End::Killed) {
            EXPECT_GT(record.score, scoreAtBonusTime) << how << ": the spare moves pay";
        }
        EXPECT_EQ(Game().CurPlayerLevel(), level + 1) << how;
        EXPECT_EQ(Lives(), 5) << how;
        EXPECT_EQ(Game().LevelGiftService().OwedGiftLevel(), Game().LevelGiftService().HasLevelGift(level) ? level : 0)
            << how;
        GoHome();
        Restart();
        EXPECT_EQ(Prefs().GetLevelWinTimes(level), 1) << how << ", once";
        EXPECT_EQ(Prefs().GetContinueRushCount(), streak + 1) << how << ", once";
        EXPECT_EQ(Game().LevelGiftService().OwedGiftLevel(), 0) << how << ", once";
        EXPECT_EQ(Game().CurPlayerLevel(), level + 1) << how << ", once";
    }
}

// A kill at the win, or under the banner once what the winning move set off has come to rest, takes what a tap skipping
// bonus time in that frame pays: the spare moves and specials, and what the board counted for the tasks; no less, and
// no more.
TEST_F(Interruptions, AKillInBonusTimeRecordsWhatATapThatSkipsItWould) {
    for (const float seconds : {0.f, 1.f}) {
        SCOPED_TRACE(Format("{} s after the win", seconds));
        ForgetSave();
        const Recorded skipped = SkippedAfter(seconds);

        ForgetSave();
        KillAfter([&] {
            PlayIntoWin();
            StepSeconds(seconds);
        });
        const Recorded killed = Relaunch();

        EXPECT_EQ(killed.owedAtLaunch, WonLevel);
        ExpectRecordedAs(killed, skipped);
    }
}

// The owed win is written as bonus time comes to rest, not while the board moves: a kill records exactly what a tap in
// the frame of the last write would have paid, though a tap in the frame of the kill would pay otherwise.
TEST_F(Interruptions, AKillInBonusTimeRecordsWhatATapPaysAtTheLastWriteOfTheWin) {
    const auto owedInSave = [] {
        std::string texts;
        for (const char* key : {GameStart::OwedWinSaveKey, "[OwedWin][Collected]", "[OwedWin][Counters]"})
            texts += Global<KeyValueStore>().Get(Prefs().UserPrefs().FullKey(key)).value_or("") + "\n";
        return texts;
    };
    // Frame by frame from the win to a second into bonus time, while the spare moves turn into specials.
    PlayIntoWin();
    const auto board = Eliminate::instance().Manager();
    int killFrame = 0, lastWrite = 0;
    std::string owed = owedInSave();
    for (int frame = 1; killFrame == 0 || frame <= killFrame; ++frame) {
        ASSERT_LT(frame, 1200) << "bonus time began";
        StepFrames();
        if (std::string now = owedInSave(); now != owed) {
            owed = std::move(now);
            lastWrite = frame;
        }
        if (killFrame == 0 && board->CanSkipWinLopping())
            killFrame = frame + 60;
    }
    ASSERT_GE(lastWrite, TapFrames) << "a tap can land there";
    ASSERT_FALSE(board->IsWinBonusEnd());

    ForgetSave();
    KillAfter([&] {
        PlayIntoWin();
        StepFrames(killFrame - 1);
    });
    const Recorded killed = Relaunch();
    ForgetSave();
    const Recorded atTheWrite = SkippedInFrame(lastWrite);
    ForgetSave();
    const Recorded atTheKill = SkippedInFrame(killFrame);

    EXPECT_EQ(killed.owedAtLaunch, WonLevel);
    ExpectRecordedAs(killed, atTheWrite);
    EXPECT_TRUE(atTheKill.record.score != atTheWrite.record.score || atTheKill.tasks != atTheWrite.tasks)
        << "the board moved on after frame " << lastWrite << " of " << killFrame;
}

// Holds each step of the game back, as a slow or busy machine does.
class SlowSteps : public Component {
public:
    explicit SlowSteps(std::chrono::milliseconds each) : each(each) {}

private:
    void OnFrame(float) override { std::this_thread::sleep_for(each); }
    std::chrono::milliseconds each;
};

// A close in bonus time plays the rest of it out unseen, and records what letting it run would have, however slow the
// machine.
TEST_F(Interruptions, AGameClosedInBonusTimeRecordsWhatBonusTimeWouldHave) {
    using std::chrono::milliseconds;
    PlayIntoWin();
    WaitForWindow("SuccessWindow", 120);
    const Recorded usual = Relaunch();
    EXPECT_EQ(usual.record.stars, 3);
    EXPECT_GT(usual.collected, 0);
    EXPECT_GT(std::ranges::count_if(usual.tasks, [](const auto& task) { return task.second > 0; }), 1);
    const struct {
        float seconds;
        milliseconds eachStep; // at least, from the close on
    } cases[] = {{0, milliseconds(0)}, {1, milliseconds(0)}, {4, milliseconds(0)}, {0, milliseconds(5)}};
    for (const auto& [seconds, eachStep] : cases) {
        SCOPED_TRACE(Format("closed {} s after the win, each step taking {} ms", seconds, eachStep.count()));
        ForgetSave();
        PlayIntoWin();
        StepSeconds(seconds);
        ASSERT_FALSE(Eliminate::instance().Manager()->IsWinBonusEnd());
        if (eachStep.count() > 0)
            Object::Create("slow steps")->Add<SlowSteps>(eachStep);
        ExpectClosedAs(Relaunch(), usual);
    }
}

// A close whose bonus time reaches its bound before it is over pays the rest as a tap in the step of the bound would,
// and says so in the log.
TEST_F(Interruptions, AGameClosedInBonusTimeThatCanNotPlayItOutRecordsWhatATapWould) {
    const struct {
        float closedAfter; // seconds from the win
        int bound;         // steps
    } cases[] = {{1, 0}, {3, 60}};
    for (const auto& [closedAfter, bound] : cases) {
        SCOPED_TRACE(Format("closed {} s after the win, bound at {} steps", closedAfter, bound));
        const float boundAfter = closedAfter + static_cast<float>(bound) * Time::Step;
        ForgetSave();
        const Recorded tapAtTheBound = SkippedAfter(boundAfter);
        if (bound > 0) {
            ForgetSave();
            EXPECT_NE(SkippedAfter(closedAfter).record.score, tapAtTheBound.record.score)
                << "bonus time pays meanwhile, so a tap at the close pays otherwise";
        }

        ForgetSave();
        PlayIntoWin();
        StepSeconds(closedAfter);
        Game().SetBonusPlayOutBound(bound);
        const Recorded closed = Relaunch();
        EXPECT_TRUE(Logged(Format("was still on after {} frames played unseen", bound)));
        ExpectClosedAs(closed, tapAtTheBound);
    }
}

// A win met while the pause window is open can't be given up there: the window gives way to bonus time.
TEST_F(Interruptions, APauseWindowOverAWonLevelGivesWayToItsWin) {
    LaunchAtHome(20, [](PlayerPrefService& prefs) { prefs.SetBool("EnjoyMarked", true); });
    EnterLevel(20);
    WaitUntil("the board", [] { return Game().IsNormalGameState(); });
    PressKey(Key::Back);
    WaitFor<PauseWindow>();
    CollectTargets();
    const auto board = Eliminate::instance().Manager();
    WaitUntil("the win", [&] { return board->IsGameWin(); });
    StepSeconds(1);
    EXPECT_FALSE(Shown<PauseWindow>()) << "Retry there would give up a level that is won";
    WaitForWindow("SuccessWindow", 120);
    EXPECT_EQ(Lives(), 5);
    Restart();
    EXPECT_EQ(Prefs().GetLevelWinTimes(20), 1);
    EXPECT_EQ(Game().CurPlayerLevel(), 21);
}

// The pause window's Retry taken before the targets are met, or in the very frame in which they are, gives the level
// up: the player pays a life and stays at the level, at the next launch too.
TEST_F(Interruptions, ARetryInTheFrameOfTheWinIsAGiveUpAndNoWin) {
    const struct {
        const char* when;
        bool inTheFrameOfTheWin;
    } cases[] = {{"a frame before the win", false}, {"in the frame of the win", true}};
    for (const auto& [when, inTheFrameOfTheWin] : cases) {
        LaunchAtHome(20, [](PlayerPrefService& prefs) { prefs.SetBool("EnjoyMarked", true); });
        const int lives = Lives();
        EnterLevel(20);
        WaitUntil("the board", [] { return Game().IsNormalGameState(); });
        PressKey(Key::Back);
        const auto pause = WaitFor<PauseWindow>();
        const auto retry = [pause] { pause->ViewModel().RetryCommand.Execute(); };
        const Tracked listener;
        if (inTheFrameOfTheWin)
            Eliminate::instance().Manager()->OnGameWinning.Subscribe(&listener, [&](const auto&) { retry(); });
        else
            retry();
        CollectTargets();
        WaitForWindow("LevelWindow");
        EXPECT_EQ(Lives(), lives - 1) << when;
        Restart();
        GoHome();
        EXPECT_EQ(Lives(), lives - 1) << when;
        EXPECT_EQ(Game().CurPlayerLevel(), 20) << when;
        EXPECT_EQ(Prefs().GetLevelWinTimes(20), 0) << when;
        EXPECT_TRUE(Prefs().GetObject<PassLevelInfo>(LevelService::PassLevelInfoKey(20)).IsInvaild()) << when;
    }
}

// What a level killed in bonus time had collected for the collection activity is the player's too.
TEST_F(Interruptions, TheCollectiblesOfALevelKilledInBonusTimeAreKept) {
    const auto collecting = [](PlayerPrefService&) {
        UseTable("ActivityData", R"([{"ID": 30001, "regular": "0", "window": 4, "icon": 412, "task": "401:1"}])");
    };
    LaunchAtHome(7, collecting);
    Quit(); // the child has the save to itself
    const auto playUntilKilled = [&] {
        Launch(collecting);
        GoHome();
        EnterLevel(7);
        const auto board = Eliminate::instance().Manager();
        for (EliminateModule::test::Bot bot; !board->IsGameWin() && !bot.PlayOneMove();) {
        }
        if (!board->IsGameWin())
            CollectTargets();
        WaitUntil("bonus time", [&] { return board->CanSkipWinLopping(); });
        const auto counter = board->InstantiateStatisticsData().CollectionCounter;
        if (counter.Count == 0)
            std::exit(2); // nothing to keep: the fixture collected nothing
        StepFrames();     // its writes are committed
        std::cerr << "collected " << counter.MissionId << ":" << counter.Count << std::endl;
        std::raise(SIGKILL);
    };
    ASSERT_EXIT(playUntilKilled(), testing::KilledBySignal(SIGKILL), "collected [0-9]+:[1-9]");
    Launch(collecting);
    EXPECT_EQ(Game().CurPlayerLevel(), 8);
    EXPECT_GT(Game().CollectionService().GetCurrency(1), 0);
}

// A win owed in the save is recorded as an attempt of this player could have left it: of a level open to them, with no
// more collected than a level gives. Any other is set aside as a damaged value is, and the launch goes on.
TEST_F(Interruptions, AnOwedWinThatNoAttemptLeavesIsSetAsideAndTheLaunchGoesOn) {
    const struct {
        int level;
        int collected; // of the collection's mission, whose levels give 30 at most
        const char* whyAside;
    } cases[] = {
        {40, 0, "the saved win of level 40 is of no level open to you"},
        {-5, 0, "the saved win of level -5 is of no level open to you"},
        {100'000, 0, "the saved win of level 100000 is of no level open to you"},
        {34, 1'000'000, "the saved win of level 34 holds 1000000 collectibles, which no level gives"},
        {34, 31, "the saved win of level 34 holds 31 collectibles, which no level gives"},
        {30, 0, nullptr},
        {34, 30, nullptr},
    };
    const auto told = std::make_shared<std::vector<std::string>>(); // outlives the test's last launch
    const auto owing = [told](int level, int collected) {
        return [told, level, collected](PlayerPrefService& prefs) {
            UseTable("ActivityData", R"([{"ID": 30001, "regular": "0", "window": 4, "icon": 412, "task": "401:1"}])");
            Global<KeyValueStore>().SetTroubleReport([told](const std::string& message) { told->push_back(message); });
            prefs.SetObject(GameStart::OwedWinSaveKey, PassLevelInfo{.level = level, .score = 25000});
            prefs.SetInt("[OwedWin][MissionId]", 1);
            prefs.SetInt("[OwedWin][Collected]", collected);
        };
    };
    LaunchAtHome(34, owing(0, 0));
    for (const auto& [level, collected, whyAside] : cases) {
        SCOPED_TRACE(Format("level {}, {} collected", level, collected));
        const int stars = Game().StarBoxService().StarNum(), currency = Game().CollectionService().GetCurrency(1);
        told->clear();
        if (whyAside)
            ExpectError(whyAside);
        Launch(owing(level, collected));
        GoHome();
        EXPECT_TRUE(Prefs().GetObject<PassLevelInfo>(GameStart::OwedWinSaveKey).IsInvaild()) << "cleared";
        if (whyAside) {
            EXPECT_THAT(*told, testing::ElementsAre(
                                   testing::HasSubstr(Format("{}; the save as it was is kept as ", whyAside))));
            EXPECT_EQ(Game().CurPlayerLevel(), 34);
            EXPECT_EQ(Game().StarBoxService().StarNum(), stars);
            EXPECT_EQ(Game().CollectionService().GetCurrency(1), currency);
            EXPECT_TRUE(Prefs().GetObject<PassLevelInfo>(LevelService::PassLevelInfoKey(level)).IsInvaild());
            EXPECT_EQ(Prefs().GetLevelWinTimes(level), 0);
        } else {
            EXPECT_THAT(*told, testing::IsEmpty());
            EXPECT_EQ(Game().CurPlayerLevel(), level == 34 ? 35 : 34);
            EXPECT_EQ(Game().CollectionService().GetCurrency(1), currency + collected);
            EXPECT_EQ(Prefs().GetObject<PassLevelInfo>(LevelService::PassLevelInfoKey(level)).level, level);
            EXPECT_EQ(Prefs().GetLevelWinTimes(level), 1);
        }
    }
}

TEST_F(Interruptions, AfterAKillInALevelThePanelOfTheRaisedLevelClosesOntoTheHomeScreen) {
    // A new player is taken into level 1 at once; a tester raises the level there.
    const auto raiseInLevelOne = [this] {
        WaitForBoard();
        DebugCommandService::Execute("set level 20");
    };
    const auto enterLevel20 = [this] {
        Reach("LevelWindow");
        TapPlay();
        WaitForBoard();
    };
    for (const auto& reach : {std::function<void()>(raiseInLevelOne), std::function<void()>(enterLevel20)}) {
        KillInLevel(reach);
        Launch();
        Reach("LevelWindow");
        EXPECT_EQ(Game().PlayingLevel(), 20);
        Tap("Close");
        StepSeconds(3);
        EXPECT_EQ(FrontWindow(), "MainMenuWindow");
        EXPECT_FALSE(Game().IsPlaying() || Shown<GameLoadingWindow>());
        EXPECT_EQ(Game().CurPlayerLevel(), 20);
    }
}

// A booster is the player's until the board has put it in place, a few seconds into the level: a game that ends
// before that still has the one from stock and the one that a video paid for, and is charged for them when they are
// placed, once.
TEST_F(Interruptions, ABoosterThatTheBoardHasNotPlacedYetIsKept) {
    const auto loaded = [] { return Game().IsPlaying(); };
    const auto inTheBanner = [] {
        return Game().IsPlaying() && !Shown<GameLoadingWindow>() &&
               Eliminate::instance().Manager()->IsTargetPropAnimaPlaying();
    };
    const struct {
        const char* how;
        std::function<bool()> reached;
        bool killed;
    } cases[] = {
        {"closed as the level loads", loaded, false},
        {"killed as the level loads", loaded, true},
        {"killed in the opening banner", inTheBanner, true},
    };
    // Level 25 again, for a player at 26, is offered the video's booster.
    const auto startWithBoth = [this](const std::function<bool()>& reached) {
        GoHome();
        TapLevel(25);
        WaitForWindow("LevelWindow");
        Tap("Boosters/Line");
        Tap("WithVideo/Video");
        WaitUntil("the level", reached);
    };
    const auto specialsOnBoard = [] {
        int count = 0;
        for (const auto& grid : Eliminate::instance().Manager()->GetCurrentGrids())
            for (const auto& item : grid->GetAllItems())
                count += item && EliminateModule::EliminateRule::IsPropType(item->GetItemType());
        return count;
    };
    for (const auto& [how, reached, killed] : cases) {
        std::filesystem::remove_all(SaveFolder());
        std::filesystem::create_directory(SaveFolder());
        LaunchAtHome(26);
        Game().KnapsackService().SetItemCount(KnapItemType::PreHor, 2);
        StepFrames();
        if (killed) {
            SCOPED_TRACE(how);
            KillAfter([&] {
                Launch();
                startWithBoth(reached);
            });
            Launch();
        } else {
            startWithBoth(reached);
            Restart();
        }
        GoHome();
        EXPECT_EQ(Owned(KnapItemType::PreHor), 2) << how;
        TapLevel(25);
        WaitForWindow("LevelWindow");
        EXPECT_TRUE(Find("Video/Owned")) << how;

        Tap("Boosters/Line");
        TapPlay();
        WaitForBoard();
        StepSeconds(2);
        EXPECT_EQ(specialsOnBoard(), 2) << how;
        EXPECT_EQ(Owned(KnapItemType::PreHor), 1) << how;
        Restart();
        GoHome();
        EXPECT_EQ(Owned(KnapItemType::PreHor), 1) << how << ", once";
        TapLevel(25);
        WaitForWindow("LevelWindow");
        EXPECT_FALSE(Find("Video/Owned")) << how << ", once";
    }
}

TEST_F(Interruptions, WindowsThatAreKeptComeBackInTheNewLanguage) {
    LaunchAtHome(32);
    Game().RushLevelService().RushSucceed();
    const std::function<void()> openers[] = {
        [] { Game().OpenLevelWindow(nullptr); },
        [] { Game().OpenLotteryWindow("home", {}); },
        [this] {
            PlayAndWin(7);
            WaitForWindow("FreeGiftsWindow");
        },
        [] { Game().OpenCollectionGuideWindow(); },
        [this] { TapEntry(10001); },
        [this] { TapEntry(20001); },
        [this] { TapEntry(30001); },
    };
    for (const SystemLanguage language : {SystemLanguage::English, SystemLanguage::Russian}) {
        Game().LanguageService().SetLanguage(language);
        const auto look = [&] {
            StepSeconds(1.5f);
            if (language == SystemLanguage::Russian)
                EXPECT_EQ(LatinTexts(), std::set<std::string>{});
            else
                EXPECT_FALSE(LatinTexts().empty());
        };
        for (const auto& open : openers) {
            open();
            look();
            GoHome();
        }
        Game().OpenBankWindow("home");
        look();
        Tap("Close");
        StepSeconds(1);
        GoHome();
    }
}

} // namespace
} // namespace Tessel::Framework::MatchGame::test
