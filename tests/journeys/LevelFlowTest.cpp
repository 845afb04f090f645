// What the controller does around a level: the back key, lives, interstitials, loading, and the records of a win.
#include "board/play/Eliminate.h"
#include "economy/inventory/KnapsackItemMgr.h"
#include "economy/progress/LevelService.h"
#include "economy/sdk/OrvelAdData.h"
#include "engine/assets/Assets.h"
#include "screens/map/MapService.h"
#include "shell/audio/AudioService.h"
#include "support/game/GameTest.h"

namespace Tessel::Framework::MatchGame::test {
namespace {

using namespace engine;

// Drives the real game through taps, keys and posted ad events. The two ways of losing a level
// here end differently: LeaveThroughPause returns once the level panel is up, while GiveUp returns
// right after its last tap, so a test can look at what happens in between.
class LevelFlow : public GameTest {
protected:
    LevelFlow() { drawnLevels = 30; }

    void PlayAt(int level) {
        LaunchAtHome(level);
        EnterLevel(level);
    }
    // Nothing is waited for after Close, which lets callers restart the game or check for an
    // interstitial at that very moment.
    void GiveUp() {
        LoseLevel();
        WaitForWindow("FailureWindow");
        Tap("Close");
    }
    void LeaveThroughPause() {
        PressKey(Key::Back);
        WaitForWindow("PauseWindow");
        Tap("Retry");
        WaitForWindow("LevelWindow");
    }
    void PostInterstitial(const std::string& page, int event) {
        host->PostAdEvent("interstitial", page, event);
        StepFrames();
    }
    // Replaces the text of one level file, so it has to run before the game loads that level.
    static void BreakLevel(int level) { Assets::Override(Format("levels/{}.txt", level), "not a level"); }
    // Sounds whose names start with "ui_" are left out, so a click that is still sounding does not
    // count as music.
    static std::vector<std::string> PlayingMusic() {
        std::vector<std::string> names;
        for (const auto& sound : Game().AudioService().AudioRoot()->Children())
            if (!sound->Name().starts_with("ui_"))
                names.push_back(sound->Name());
        return names;
    }
};

TEST_F(LevelFlow, TheBackKeyIsHarmlessEverywhereAndPausesFromLevelFour) {
    Boot([](PlayerPrefService& prefs) { prefs.SetInt("PlayerLevel", 3); });
    // These presses fall into the boot, and no tap follows them: at level 3 the game has to reach
    // the board by itself.
    for (int frame = 0; frame < 120; ++frame)
        PressKey(Key::Back);
    WaitForBoard();
    PressKey(Key::Back);
    EXPECT_EQ(FrontWindow(), "");

    WinLevel();
    Tap("Continue");
    for (int frame = 0; frame < 60; ++frame)
        PressKey(Key::Back);
    WaitForBoard();
    ASSERT_EQ(Game().PlayingLevel(), 4);
    PressKey(Key::Back);
    EXPECT_EQ(FrontWindow(), "PauseWindow");
}

TEST_F(LevelFlow, QuittingCostsOneLifeOnlyWhileAnAttemptIsOpen) {
    // Each reach runs with level 7 already entered, and livesLost is the expected change of both
    // the lives and the level's failure count.
    const struct {
        const char* moment;
        std::function<void()> reach;
        int livesLost;
    } cases[] = {
        {"in play", [] {}, 1},
        {"on the failed window", [this] { LoseLevel(); }, 1},
        {"just after giving up", [this] { GiveUp(); }, 1},
        {"on the pause's retry panel", [this] { LeaveThroughPause(); }, 1},
        {"after the win", [this] { WinLevel(); }, 0},
    };
    LaunchAtHome(7);
    // A restart from the home screen must cost nothing, hence the full five lives before the first
    // case.
    Restart();
    ASSERT_EQ(Lives(), 5);
    for (const auto& [moment, reach, livesLost] : cases) {
        GoHome();
        // Read again in every round because earlier cases have used lives. Four cases cost one
        // each, which takes five lives down to one and leaves the win a life to be played with.
        const int lives = Lives(), failures = Prefs().GetInt("Level7_FailTimes");
        EnterLevel(7);
        reach();
        // The counts are compared only after the restart, so a life taken on failing or giving up
        // and another taken for the closed game would show up as two.
        Restart();
        EXPECT_EQ(Lives(), lives - livesLost) << moment;
        EXPECT_EQ(Prefs().GetInt("Level7_FailTimes"), failures + livesLost) << moment;
    }
}

TEST_F(LevelFlow, AResultThatComesAfterTheAttemptWasLeftIsIgnored) {
    PlayAt(7);
    LeaveThroughPause();
    LoseLevel();
    WinLevel();
    // Gives a failure or success window time to open if one of the late results got through.
    StepSeconds(2);
    EXPECT_EQ(FrontWindow(), "LevelWindow");
    EXPECT_EQ(Game().CurPlayerLevel(), 7);
}

TEST_F(LevelFlow, AnInterstitialThatShowsLateLeadsOnOnlyOnce) {
    host->interstitial = ScriptedHost::Interstitial::Silent;
    PlayAt(16);
    GiveUp();
    // The silent host sends no ad event. The game still waits for one after a second, then goes on
    // to the panel without it.
    StepSeconds(1);
    EXPECT_EQ(FrontWindow(), "");
    WaitForWindow("LevelWindow", 1);
    PostInterstitial("levelFail", OrvelAdData::EVENT_ON_AD_SHOW);
    PostInterstitial("levelFail", OrvelAdData::EVENT_ON_AD_CLOSED);
    // The late show and close must not run the failure's follow-up again, which is why the count
    // is still 1.
    EXPECT_EQ(Game().LevelService().GetCurrentLevelFailedTimes(), 1);

    TapPlay();
    StepSeconds(0.5f);
    WaitForBoard();
    WinLevel();
    Tap("Continue");
    StepSeconds(0.5f);
    PostInterstitial("levelPass", OrvelAdData::EVENT_ON_AD_SHOW);
    PostInterstitial("levelPass", OrvelAdData::EVENT_ON_AD_CLOSED);
    EXPECT_NE(FrontWindow(), "SuccessWindow");
}

TEST_F(LevelFlow, TheWonWindowWaitsForAShowingInterstitialAndAPayingPlayerSeesNone) {
    host->interstitial = ScriptedHost::Interstitial::Shown;
    PlayAt(16);
    WinLevel();
    StepSeconds(3);
    EXPECT_EQ(FrontWindow(), "");
    PostInterstitial("levelPass", OrvelAdData::EVENT_ON_AD_CLOSED);
    EXPECT_EQ(FrontWindow(), "SuccessWindow");

    GoHome();
    Prefs().SetBool("VIP", true);
    EnterLevel(17);
    // Clears the calls recorded for level 16, whose interstitial would otherwise be found by the
    // check below.
    host->Forget();
    WinLevel();
    EXPECT_EQ(FrontWindow(), "SuccessWindow");
    EXPECT_TRUE(host->CallsOf("ShowInterstitial").empty());
}

TEST_F(LevelFlow, NeitherAnOldLevelNorTheLastOneRaisesThePlayerLevel) {
    // Added before Launch so that the game starts with them: the player then stands at level 7,
    // the last one, and level 3 is an old one.
    settings.insert(settings.end(), {"MaxLevel=7", "FullLevel=true"});
    Launch();
    GoHome();
    for (const int level : {3, 7}) {
        EnterLevel(level);
        WinLevel();
        EXPECT_FALSE(Game().IsUpgraded());
        Tap("Continue");
        WaitUntil("the home screen", [] { return Game().MainMeunInteractable() && FrontWindow() == "MainMenuWindow"; });
        EXPECT_EQ(Game().CurPlayerLevel(), 7);
        EXPECT_EQ(Prefs().GetLevelWinTimes(level), 1);
    }
}

TEST_F(LevelFlow, TheRatingIsAskedForAtLevel25AndThenAtSomeTens) {
    PlayAt(25);
    WinLevel();
    WaitForWindow("EnjoyWindow", 2);
    // Adds up a bool, so the result is how many of 1000 questions were answered with yes.
    const auto timesAsked = [](int level) {
        int times = 0;
        for (int i = 0; i < 1000; ++i)
            times += Game().ShouldOpenEnjoyWindow(level);
        return times;
    };
    // About three in ten are expected. The standard deviation of 1000 such draws is about 14.5, so
    // a margin of 50 leaves room for more than three of them.
    EXPECT_NEAR(timesAsked(30), 300, 50);
    // One sum checks both levels, as neither count can be negative: 20 comes before level 25, and
    // 35 is not a multiple of ten.
    EXPECT_EQ(timesAsked(20) + timesAsked(35), 0);
    Prefs().SetLevelWinTimes(25);
    EXPECT_EQ(timesAsked(25), 0);
    Prefs().SetBool("EnjoyMarked", true);
    EXPECT_EQ(timesAsked(30), 0);
}

TEST_F(LevelFlow, ALevelThatCannotBeLoadedLeadsHomeAndTakesNothing) {
    for (const char* error : {"is broken", "could not be loaded", "打点异常"})
        ExpectError(error);
    LaunchAtHome(22);
    Game().KnapsackService().SetItemCount(KnapItemType::PreHor, 2);
    // Runs one failing start with a Line booster chosen and two PreHor in stock. The stock must
    // still be 2 afterwards, and the host must have heard of no successful load.
    const auto expectHomeAfter = [&](const std::function<void()>& start) {
        Game().PreProps() = {EliminateModule::PrePropType::Line};
        host->Forget();
        start();
        StepSeconds(1);
        GoHome();
        EXPECT_TRUE(Logged(Format("Level {} could not be loaded", Game().PlayingLevel())));
        EXPECT_FALSE(Game().IsPlaying());
        EXPECT_TRUE(Game().MapService().MapInteractable());
        EXPECT_EQ(Game().KnapsackService().GetItemCount(KnapItemType::PreHor), 2);
        EXPECT_TRUE(host->EventsOf("loadsuccess").empty());
    };
    BreakLevel(22);
    TapLevel(22);
    expectHomeAfter([&] { TapPlay(); });
    EXPECT_EQ(Game().PlayTimesOnThisLaunch(), 1);

    EnterLevel(21);
    // A level that loads does send the event, which gives the empty lists in expectHomeAfter their
    // meaning.
    EXPECT_EQ(host->EventsOf("loadsuccess").size(), 1u);
    BreakLevel(20);
    // The second way in: this start comes out of level 21 while it is being played, not from the
    // map.
    expectHomeAfter([] { Game().StartGameFromGame(20, "level_failed", true); });
    // Entering level 21 raised the count from 1 to 2, and the failed start of level 20 added
    // nothing.
    EXPECT_EQ(Game().PlayTimesOnThisLaunch(), 2);
}

TEST_F(LevelFlow, EachTransitionShowsTheNextHintAndEachReturnPlaysTheOtherTrack) {
    LaunchAtHome(7);
    EXPECT_EQ(PlayingMusic(), std::vector<std::string>{"background1"});
    Game().StartGame(7, "level_start", nullptr);
    EXPECT_TRUE(Find("Hints/Line"));
    Game().StartGameToMainMeun(); // ignored, because a transition is running
    // The board arrives although going home was asked for, and the next transition shows Missile,
    // so the ignored call used up no hint either.
    WaitForBoard();
    EXPECT_TRUE(PlayingMusic().empty());
    EXPECT_EQ(Prefs().GetLevelEnterTimes(7), 1);

    Game().StartGameToMainMeun();
    EXPECT_TRUE(Find("Hints/Missile"));
    EXPECT_FALSE(Find("Hints/Line"));
    GoHome();
    EXPECT_EQ(PlayingMusic(), std::vector<std::string>{"background2"});

    // Music that is still loading when it is stopped never starts.
    Game().AudioService().PlayMusic("game_failed");
    Game().AudioService().StopMusic();
    StepFrames(5);
    EXPECT_TRUE(PlayingMusic().empty());
}

} // namespace
} // namespace Tessel::Framework::MatchGame::test
