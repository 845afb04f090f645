// What a player can do between two steps of the game: close it, kill it, or change its language.
#include "activities/collection/CollectionService.h"
#include "activities/rush/RushLevelService.h"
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
#include "engine/ui/Text.h"
#include "screens/pause/PauseWindow.h"
#include "shell/debug/DebugCommandService.h"
#include "shell/language/LanguageService.h"
#include "shell/loading/GameLoadingWindow.h"
#include "support/board/Bot.h"
#include "support/board/DrawnLevel.h"
#include "support/game/ActivityTest.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <regex>
#include <set>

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

    // As the system may end it: after one move on the board that `reach` leads to, with nothing run on the way out.
    void KillInLevel(const std::function<void()>& reach) {
        Quit(); // the child has the save to itself
        const auto playUntilKilled = [&] {
            Launch();
            reach();
            static_cast<void>(EliminateModule::test::Bot().PlayOneMove());
            StepFrames(); // its writes are committed
            std::raise(SIGKILL);
        };
        ASSERT_EXIT(playUntilKilled(), testing::KilledBySignal(SIGKILL), "");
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
            Quit(); // the child has the save to itself
            const auto playUntilKilled = [&] {
                Launch();
                GoHome();
                static_cast<void>(playIntoBonusTime(level));
                StepFrames(); // its writes are committed
                std::raise(SIGKILL);
            };
            ASSERT_EXIT(playUntilKilled(), testing::KilledBySignal(SIGKILL), "") << how;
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
            Quit(); // the child has the save to itself
            const auto startUntilKilled = [&] {
                Launch();
                startWithBoth(reached);
                StepFrames(); // its writes are committed
                std::raise(SIGKILL);
            };
            ASSERT_EXIT(startUntilKilled(), testing::KilledBySignal(SIGKILL), "") << how;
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
