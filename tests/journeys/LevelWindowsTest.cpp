// The ways into a level and out of it, taken by taps as a player takes them.
#include "activities/rush/RushLevelService.h"
#include "board/model/cells/EliminateGrid.h"
#include "board/model/items/EliminateItem.h"
#include "board/play/Eliminate.h"
#include "board/play/EliminateInteraction.h"
#include "board/play/EliminateManager.h"
#include "board/rules/EliminateRule.h"
#include "economy/inventory/KnapsackItemMgr.h"
#include "economy/lives/PlayerLifeService.h"
#include "engine/assets/Assets.h"
#include "engine/core/Global.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "screens/failure/FailureWindow.h"
#include "screens/level/LevelWindow.h"
#include "screens/map/Map.h"
#include "screens/map/MapService.h"
#include "screens/pause/PauseWindow.h"
#include "screens/success/SuccessWindow.h"
#include "support/board/BoardInput.h"
#include "support/board/Bot.h"
#include "support/board/DrawnLevel.h"
#include "support/game/GameTest.h"

#include <filesystem>

namespace Tessel::Framework::MatchGame::test {
namespace {

using namespace EliminateModule::test;
using EliminateModule::PrePropType;
using engine::Format;
using Kind = EliminateModule::EliminateItemType;

// Arrive installs this many levels. HardLevel is the single one marked as hard, and it lies above
// 35, the highest level at which BoostersOpenByTheLevelThatIsPlayed sees a booster open.
constexpr int LastLevel = 40;
constexpr int HardLevel = 36;

// MakeTheMove clears the three Match1 that are asked for, so the first of the two moves wins.
const LevelOptions Easy{.moves = 2, .targets = {{Kind::Match1, 3}}};
// The only move meets the first target and leaves 20 Match6 open, so the level is lost with one
// target checked.
const LevelOptions Hopeless{.moves = 1, .targets = {{Kind::Match1, 3}, {Kind::Match6, 20}}};
// Targets far too large to be met by the few moves a test plays, so the level stays open until the
// test ends it.
const LevelOptions Long{.moves = 20, .targets = {{Kind::Match1, 100}, {Kind::Match4, 45}, {Kind::Match6, 20}}};

class LevelWindowsTest : public GameTest {
protected:
    // Every level is the same board, on which `MakeTheMove` clears three strawberries, at every launch.
    void Arrive(int playerLevel, const LevelOptions& options) {
        // Captured by value, because the function is kept and runs at later launches too, when the
        // argument of Arrive may be gone.
        overrideAssets = [options] {
            const auto board =
                DrawLevel({"1 2 1 3 4 5", "3 1 4 5 2 3", "4 5 2 3 4 2", "2 3 4 2 5 3", "5 2 5 4 3 2"}, options);
            InstallCampaign(board, LastLevel, {.isHard = [](int level) { return level == HardLevel; }});
        };
        // With EnjoyMarked set, the question for a rating does not come between a win and the
        // window a test waits for.
        LaunchAtHome(playerLevel, [](PlayerPrefService& prefs) { prefs.SetBool("EnjoyMarked", true); });
    }

    static bool IsBoardOpen() { return Eliminate::instance().Manager()->Interaction().IsOpen(); }
    // Cells are {row, column}, counted from zero with row 0 at the bottom. {3, 1} is the 1 in the
    // second string; swapped with the 2 above it, it completes 1 1 1 at the left of the top row.
    static void MakeTheMove() {
        WaitUntil("the board to take input", IsBoardOpen);
        DragCell({3, 1}, {4, 1});
    }
    static int MovesLeft() { return Eliminate::instance().GetInteractionLeftCount(); }
    static std::string VideoIcon() { return std::string(Find("Video/Icon")->Get<engine::Image>()->GetSprite().Name()); }
    static int Stock(KnapItemType kind) { return Game().KnapsackService().GetItemCount(kind); }
    // What the start has put on the board, once it has had the time to.
    static int BoostersOnBoard() {
        StepSeconds(2);
        // Counts every prop item on the board, whatever made it, so call this before a move can
        // create one.
        int count = 0;
        for (const auto& grid : Eliminate::instance().Manager()->GetCurrentGrids())
            for (const auto& item : grid->GetAllItems())
                count += item && EliminateModule::EliminateRule::IsPropType(item->GetItemType());
        return count;
    }
    static void SetStock(KnapItemType kind, int count) { Game().KnapsackService().SetItemCount(kind, count); }

    void OpenPanel(int level) {
        TapLevel(level);
        WaitFor<LevelWindow>();
    }
    void Pause() {
        PressKey(engine::Key::Back);
        WaitFor<PauseWindow>();
    }
    void Lose() {
        LoseLevel();
        WaitFor<FailureWindow>();
    }
    // The second click comes two frames after the first.
    void DoubleTap(std::string_view name) {
        Tap(name);
        // Clicks the same spot instead of looking the name up again, since the first click may
        // already have closed the window that held it.
        engine::test::Tap(engine::Global<engine::Input>().PointerPosition());
    }
    // After a revive or a pause the board is there already, so the half second lets the tap take
    // effect before the wait looks for it. The ASSERT leaves only this method; the test goes on
    // after it.
    void WaitForPlay() {
        StepSeconds(0.5f);
        WaitForBoard();
        ASSERT_EQ(FrontWindow(), "");
    }
    // An open board is not enough: a bot's move has to be accepted and bring the count down by
    // exactly one within the time given.
    static void ExpectBoardTakesInput() {
        const int moves = MovesLeft();
        Bot(1).PlayOneMove();
        EXPECT_TRUE(StepUntil([&] { return MovesLeft() == moves - 1; }, 3));
    }
    // Sets up what giving up can lose. Giving up ends it, so a test that loops has to call this
    // again in each round.
    void StartStreak() {
        Game().RushLevelService().SetupActivity();
        Prefs().SetContinueRushCount(3);
    }
};

TEST_F(LevelWindowsTest, AWinShowsItsResultAndLeadsToTheNextLevelsPanel) {
    Arrive(7, Easy);
    OpenPanel(7);
    EXPECT_EQ(TextOf("Title"), "Level 7");
    EXPECT_EQ(TextOf("Target1/Num"), "3");
    EXPECT_FALSE(Find("Targets/Target2"));
    DoubleTap("Play");

    for (const int level : {7, 8}) {
        WaitForPlay();
        // Still 1 after the double tap on Play, so the second click did not start the level a
        // second time.
        EXPECT_EQ(Prefs().GetLevelEnterTimes(level), 1);
        MakeTheMove();
        WaitFor<SuccessWindow>(60);
        EXPECT_EQ(TextOf("Title"), Format("Level {}", level));
        EXPECT_EQ(TextOf("Panel/Score"), Format("Score: {}", Game().StatisticsData()->GetTotalScore()));
        EXPECT_TRUE(Find("TwoStars") && !Find("OneStar") && !Find("ThreeStars"));
        EXPECT_TRUE(Find("Target1/Check"));
        // The second click lands while the windows change and must not press anything on the panel
        // of the next level.
        DoubleTap("Continue");

        WaitFor<LevelWindow>();
        EXPECT_EQ(TextOf("Title"), Format("Level {}", level + 1));
        EXPECT_EQ(Lives(), 5);
        Tap("Play");
    }
}

TEST_F(LevelWindowsTest, ThePanelKeepsTapsAndDragsFromTheMapBehindIt) {
    Arrive(12, Easy);
    OpenPanel(9);
    Map::Map& map = *Game().MapService().LoadedMap();
    // Follows the map's camera, so the same level gives another point as soon as the map has
    // scrolled.
    const auto buttonOf = [&](int level) { return map.MapCamera().WorldToScreenPoint(map.GetLevelPosition(level)); };
    const engine::Vec2 before = buttonOf(10);
    // Aims at the button of level 10 through the panel of level 9. Had the tap gone through,
    // PlayingLevel would be 10.
    engine::test::Tap(before);
    Drag({30, 400}, {30, 1400}, 10);
    StepSeconds(1);
    EXPECT_EQ(Game().PlayingLevel(), 9);
    EXPECT_EQ(buttonOf(10), before);

    GoHome();
    // The same point works once the panel is gone, which proves that the first tap was aimed at a
    // real button.
    engine::test::Tap(before);
    EXPECT_EQ(Game().PlayingLevel(), 10);
}

TEST_F(LevelWindowsTest, ALossCanBePlayedOnForCoinsThenGivenUpAndTriedAgain) {
    host->video = ScriptedHost::Video::None;
    Arrive(7, Hopeless);
    EnterLevel(7);
    MakeTheMove();
    WaitFor<FailureWindow>();
    EXPECT_TRUE(Find("Target1/Check"));
    EXPECT_EQ(TextOf("Target2/Num"), "0 / 20");
    DoubleTap("PlayOn");
    WaitForPlay();
    // The first revive costs 900, all the player had. The level's single move was used up, so the
    // 5 moves left are the ones just bought.
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(MovesLeft(), 5);

    Lose();
    DoubleTap("Close");
    WaitFor<LevelWindow>();
    EXPECT_EQ(Lives(), 4);
    EXPECT_EQ(TextOf("Play"), "Try again");
    Tap("Play");
    WaitForPlay();
    // A new attempt starts from the level's own one move, with nothing kept from the revive.
    EXPECT_EQ(MovesLeft(), 1);
    Lose();
    // The price is back at the first step as well; a second revive within one attempt would cost
    // 1200.
    EXPECT_EQ(TextOf("CoinText"), "900");
}

TEST_F(LevelWindowsTest, EachReviveCostsAndGivesMoreAndTooFewCoinsLeadToTheShop) {
    host->video = ScriptedHost::Video::None;
    Arrive(7, Long);
    EnterLevel(7);
    using enum PrePropType;
    // Price, boosters and picture of each revive in turn within one attempt. The last two rows are
    // equal because the offer stops growing at the fourth.
    const std::tuple<int, std::vector<PrePropType>, std::string> offers[] = {
        {900, {}, "Rewards/Moves"},
        {1200, {Exchange}, "Rewards/Same"},
        {1500, {Exchange, Bomb}, "Rewards/Both"},
        {1500, {Exchange, Exchange, Bomb, Bomb}, "Both/Num"},
        {1500, {Exchange, Exchange, Bomb, Bomb}, "Both/Num"},
    };
    for (const auto& [price, boosters, picture] : offers) {
        Lose();
        // Set while the window is open, so its coin text has to follow the change. The one coin
        // too many shows afterwards that exactly the price was taken.
        SetStock(KnapItemType::Coin, price + 1);
        EXPECT_EQ(TextOf("Panel/Coins"), std::to_string(price + 1));
        EXPECT_EQ(Shown<FailureWindow>()->ViewModel().GetRewaredProps(), boosters);
        EXPECT_TRUE(Find(picture)) << picture;
        Tap("PlayOn");
        WaitForPlay();
        // Leaves time for the boosters to reach the board before the next loss is forced.
        StepSeconds(4);
        EXPECT_EQ(Coins(), 1);
    }

    // One coin short of the 1500 that the sixth revive costs. The shop opens above the failed
    // window, and no coin is taken.
    SetStock(KnapItemType::Coin, 1499);
    Lose();
    Tap("PlayOn");
    WaitUntil("the shop", [] { return Game().IsBankViewActivated(); });
    EXPECT_EQ(Coins(), 1499);
    EXPECT_TRUE(Shown<FailureWindow>());
}

TEST_F(LevelWindowsTest, AVideoRevivesOnceADayAndThenItsButtonCountsDownToMidnight) {
    // Less than a minute before midnight by the time the level is lost, so the countdown begins
    // with "00:00:" and its end can be stepped to.
    startTime = engine::DateTime(2026, 3, 2, 23, 59);
    host->video = ScriptedHost::Video::Silent;
    Arrive(7, Long);
    EnterLevel(7);
    Lose();
    EXPECT_EQ(VideoIcon(), "video");
    Tap("Video");
    host->PlayVideo("addStep");
    // The video reports its end twice but may pay only once: 20 unused moves and 5 more make 25,
    // where a second reward would make 30.
    host->PlayVideo("addStep");
    WaitForPlay();
    EXPECT_EQ(MovesLeft(), 25);
    EXPECT_EQ(Coins(), 900);

    Lose();
    const std::string before = TextOf("Video");
    EXPECT_TRUE(before.starts_with("00:00:"));
    EXPECT_EQ(VideoIcon(), "clock") << "a bare time reads like a time of day";
    Screenshot("failed-countdown");
    StepSeconds(2);
    // Comparing the texts compares the times, as every part has two digits.
    EXPECT_LT(TextOf("Video"), before);
    EXPECT_FALSE(CanTap(Find("Video")));
    // Goes past midnight. The countdown stops at zero instead of turning negative, and in this
    // window the button stays off.
    StepSeconds(60);
    EXPECT_EQ(TextOf("Video"), "00:00:00");
    EXPECT_FALSE(CanTap(Find("Video")));
    EXPECT_TRUE(Shown<FailureWindow>());
}

TEST_F(LevelWindowsTest, WithoutLivesPlayOffersARefillAndThenWorks) {
    Arrive(7, Easy);
    Game().PlayerLifeService().ChangeLifeNum(-5, {});
    OpenPanel(7);
    Tap("Play");
    WaitForWindow("LifeWindow");
    // The refill takes all 900 coins and gives back the five lives.
    DoubleTap("Refill/Button");
    WaitForWindow("RewardGetCommonWindow");
    CloseFrontWindow();
    EXPECT_EQ(Lives(), 5);
    EXPECT_EQ(Coins(), 0);
    // Buying lives does not go on to start the level, so Play has to be tapped again.
    EXPECT_FALSE(Game().IsPlaying());
    Tap("Play");
    WaitForPlay();
}

TEST_F(LevelWindowsTest, BoostersOpenByTheLevelThatIsPlayed) {
    Arrive(LastLevel, Easy);
    // Both sides of each threshold: Line opens at 21, Bomb at 30 and Exchange at 35. The string
    // joins the names of the boosters without an Off picture, in the order of the loop.
    const std::pair<int, std::string> cases[] = {{20, ""},         {21, "Line"},     {29, "Line"},
                                                 {30, "LineBomb"}, {34, "LineBomb"}, {35, "LineBombExchange"}};
    for (const auto& [level, expected] : cases) {
        OpenPanel(level);
        std::string open;
        for (const std::string booster : {"Line", "Bomb", "Exchange"}) {
            if (!Find(booster + "/Off"))
                open += booster;
            else
                Tap("Boosters/" + booster);
        }
        EXPECT_EQ(open, expected) << level;
        EXPECT_EQ(FrontWindow(), "LevelWindow");
        GoHome();
    }
}

TEST_F(LevelWindowsTest, ABoosterIsBoughtAndOnlyWhatIsTickedIsSpent) {
    Arrive(30, Long);
    // Exactly the price of one purchase, which adds three bombs. Spending one of them leaves the 2
    // checked at the end.
    SetStock(KnapItemType::Coin, 1200);
    SetStock(KnapItemType::PreHor, 2);
    SetStock(KnapItemType::PreBomb, 0);
    OpenPanel(30);
    Tap("Boosters/Line");
    GoHome();
    OpenPanel(30);
    // A tick lasts only as long as its panel: going home drops it without spending anything.
    EXPECT_TRUE(Game().PreProps().empty());

    Tap("Boosters/Line");
    EXPECT_TRUE(Find("Line/Gou"));
    Tap("Boosters/Bomb");
    WaitForWindow("ToolBuyWindow");
    DoubleTap("Buy");
    StepSeconds(1);
    while (FrontWindow() != "LevelWindow")
        CloseFrontWindow();
    EXPECT_EQ(TextOf("Bomb/NumText"), "3");
    // The purchase has dropped the tick on Line as well, so the start puts just the bomb on the
    // board and both PreHor stay in stock.
    EXPECT_FALSE(Find("Line/Gou"));

    Tap("Boosters/Bomb");
    Tap("Play");
    WaitForPlay();
    EXPECT_EQ(BoostersOnBoard(), 1);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Stock(KnapItemType::PreBomb), 2);
    EXPECT_EQ(Stock(KnapItemType::PreHor), 2);
}

TEST_F(LevelWindowsTest, AFreeBoosterIsOfferedFromLevel16ForAReplayOrAfterAFailure) {
    Arrive(15, Long);
    OpenPanel(14);
    EXPECT_FALSE(Find("WithVideo"));

    Arrive(16, Long);
    OpenPanel(15);
    EXPECT_TRUE(Find("WithVideo"));
    GoHome();
    OpenPanel(16);
    // Level 16 is neither a replay nor failed yet. The loss below is what brings the offer to the
    // same panel.
    EXPECT_FALSE(Find("WithVideo"));
    Tap("Play");
    WaitForPlay();
    Lose();
    Tap("Close");
    WaitFor<LevelWindow>();
    Tap("Close");
    GoHome();

    OpenPanel(16);
    Tap("WithVideo/Video");
    // No tap on Play is needed, because the watched video starts the level itself.
    WaitForPlay();
    EXPECT_EQ(BoostersOnBoard(), 1);
}

TEST_F(LevelWindowsTest, AFreeBoosterIsKeptForItsLevelOverAClosedGameAndGivenOnceWhenThatLevelStarts) {
    Arrive(17, Long);
    OpenPanel(15);
    Tap("WithVideo/Video");
    // Closes the game after the video but before the board, when the booster is owed and not yet
    // handed over.
    WaitUntil("the loading screen", [] { return FrontWindow() == "GameLoadingWindow"; });
    Restart();
    GoHome();

    OpenPanel(14);
    EXPECT_FALSE(Find("Video/Owned"));
    // Playing level 14 must neither receive the booster nor use it up, or the panel of level 15
    // would not show it as owned below.
    TapPlay();
    WaitForPlay();
    EXPECT_EQ(BoostersOnBoard(), 0) << "it was watched for another level";
    Restart();
    GoHome();

    OpenPanel(15);
    EXPECT_TRUE(Find("Video/Owned"));
    Screenshot("level-free-booster-owned");
    Tap("PlaySmall");
    WaitForPlay();
    EXPECT_EQ(BoostersOnBoard(), 1);
    Restart();
    GoHome();

    OpenPanel(15);
    // The start before this restart paid the debt, so neither the panel nor the board may show the
    // booster again.
    EXPECT_FALSE(Find("Video/Owned"));
    TapPlay();
    WaitForPlay();
    EXPECT_EQ(BoostersOnBoard(), 0);
}

// Level 25's booster is owed by a video watched on its panel before the game was closed, or by a save of a version
// that kept only one owed level.
TEST_F(LevelWindowsTest, AFreeBoosterOwedForOneLevelOutlastsAVideoWatchedForAnother) {
    // Two ways to come to the same debt. Each runs after Arrive and before a restart, so the
    // booster has to be found again in the save.
    const std::vector<std::pair<const char*, std::function<void()>>> owings{
        {"watched",
         [this] {
             OpenPanel(25);
             Tap("WithVideo/Video");
             WaitUntil("the loading screen", [] { return FrontWindow() == "GameLoadingWindow"; });
         }},
        {"saved by an older version", [] { Prefs().SetInt("[GameStart][FreeBoosterVideoLevel]", 25); }},
    };
    for (const auto& [owing, oweLevel25] : owings) {
        SCOPED_TRACE(owing);
        // Both rounds share one test and so one save folder. Without this, the levels and debts of
        // the first round would still be there in the second.
        std::filesystem::remove_all(SaveFolder());
        std::filesystem::create_directory(SaveFolder());
        Arrive(26, Long);
        oweLevel25();
        Restart(engine::TimeSpan::FromMinutes(3)); // once the panel's video may be watched again
        GoHome();

        OpenPanel(24);
        EXPECT_FALSE(Find("Video/Owned"));
        // Earns a booster for level 24 while the one for 25 is still owed. The two must not
        // replace each other: each level gets exactly one.
        Tap("WithVideo/Video");
        WaitForPlay();
        EXPECT_EQ(BoostersOnBoard(), 1);
        Restart();
        GoHome();

        OpenPanel(25);
        EXPECT_TRUE(Find("Video/Owned"));
        Tap("PlaySmall");
        WaitForPlay();
        EXPECT_EQ(BoostersOnBoard(), 1);
        Restart();
        GoHome();

        // Both debts are paid by now, so a further start of either level brings none.
        for (const int level : {25, 24}) {
            OpenPanel(level);
            EXPECT_FALSE(Find("Video/Owned")) << level;
            TapPlay();
            WaitForPlay();
            EXPECT_EQ(BoostersOnBoard(), 0) << level;
            Restart();
            GoHome();
        }
    }
}

TEST_F(LevelWindowsTest, APauseIsContinuedRetriedAndLeft) {
    Arrive(17, Long);
    EnterLevel(17);
    Pause();
    EXPECT_EQ(TextOf("Target2/Num"), "0 / 45");
    // Time passes without the board opening again; a pause ends only by a choice in its window.
    StepSeconds(3);
    EXPECT_FALSE(IsBoardOpen());
    DoubleTap("Continue");
    WaitForPlay();
    ExpectBoardTakesInput();

    Pause();
    DoubleTap("Retry");
    WaitFor<LevelWindow>();
    // Continuing cost nothing, so the retry is the first life lost.
    EXPECT_EQ(Lives(), 4);
    Tap("Play");
    WaitForPlay();
    ExpectBoardTakesInput();

    Pause();
    Tap("Retry");
    WaitFor<LevelWindow>();
    // The retry already took the life, 4 to 3, and closing the panel afterwards must not take
    // another.
    Tap("Close");
    GoHome();
    EXPECT_EQ(Lives(), 3);
    EXPECT_FALSE(Game().IsPlaying());
}

TEST_F(LevelWindowsTest, ALossDuringAPauseLeavesTheBoardPlayable) {
    host->video = ScriptedHost::Video::None;
    Arrive(17, Hopeless);
    EnterLevel(17);
    MakeTheMove();
    // The only move is made, but its loss has not been announced yet, so the pause opens first and
    // the failed window has to come during it.
    PressKey(engine::Key::Back);
    ASSERT_TRUE(Shown<PauseWindow>());
    WaitFor<FailureWindow>();
    Tap("PlayOn");
    WaitForPlay();
    // The revive has to lift the pause too, otherwise the board would be shown but take no move.
    ExpectBoardTakesInput();
}

TEST_F(LevelWindowsTest, TheEndOfALevelClosesItsPauseAndFailedWindowsEvenWhenHidden) {
    Arrive(17, Long);
    EnterLevel(17);
    Pause();
    // A hidden window still exists. The close call has to find it as well, or it would remain
    // behind after the level.
    Shown<PauseWindow>()->Hide(false);
    Game().TryClosePauseWindow();
    StepFrames(2);
    EXPECT_FALSE(Game().WindowService().FindWindow<PauseWindow>());

    Lose();
    Shown<FailureWindow>()->Hide(false);
    Game().TryCloseFailureWindow();
    StepFrames(2);
    EXPECT_FALSE(Game().WindowService().FindWindow<FailureWindow>());
}

TEST_F(LevelWindowsTest, AStreakIsWarnedOfOnceBeforeItIsGivenUp) {
    Arrive(26, Long);
    for (const bool byPause : {true, false}) {
        // Set up in each round, since giving up in the round before has ended the streak.
        StartStreak();
        const int lives = Lives();
        EnterLevel(26);
        byPause ? Pause() : Lose();
        const std::string giveUp = byPause ? "Retry" : "Close";
        EXPECT_FALSE(Find("Panel/Rush"));
        // With a streak, the first tap only brings up the warning and costs no life. The same
        // button tapped again really gives up.
        Tap(giveUp);
        StepSeconds(1);
        EXPECT_TRUE(Find("Panel/Rush"));
        EXPECT_EQ(Lives(), lives);
        Tap(giveUp);
        WaitFor<LevelWindow>();
        EXPECT_EQ(Lives(), lives - 1);
        EXPECT_FALSE(Game().RushLevelService().HasGift());
        GoHome();
    }
}

TEST_F(LevelWindowsTest, TheDebugFieldsChooseTheLevelAndIgnoreNonsense) {
    // Has to come before Arrive, which launches the game with these settings.
    settings.insert(settings.end(), {"DebugMode=true", "EnterTimesForDebugMode=2"});
    Arrive(7, Long);
    OpenPanel(7);
    // The first pair is spelled out so that the list's type can be deduced from it. "9" replaces
    // level 7, while "x" is no number and leaves the 2 from the settings.
    for (const auto& [field, typed] : {std::pair{"EnterLevel", "9"}, {"EnterTimes", "x"}}) {
        Tap(field);
        PressKey(engine::Key::Backspace);
        engine::Global<engine::Input>().Type(typed);
        StepFrames();
    }
    Tap("Play");
    WaitForPlay();
    EXPECT_EQ(Game().PlayingLevel(), 9);
    EXPECT_EQ(Game().EnterTimesForDebugMode(), 2);
}

class LevelWindowsLookTest : public LevelWindowsTest, public testing::WithParamInterface<const char*> {
protected:
    // Checks the texts, then keeps a picture for each language, named like "pause-fr".
    void Look(std::string_view name) {
        ExpectTextsFit();
        Screenshot(Format("{}-{}", name, GetParam()));
    }
};

TEST_P(LevelWindowsLookTest, EveryTextFits) {
    // Set before Arrive, so that the launch already picks the language.
    systemLanguage = GetParam();
    Arrive(HardLevel, Long);
    SetStock(KnapItemType::PreHor, 12);
    OpenPanel(25);
    Look("level-replay");
    GoHome();

    StartStreak();
    SetStock(KnapItemType::PreBomb, 1);
    OpenPanel(HardLevel);
    Tap("Boosters/Bomb");
    StepSeconds(0.5f);
    Look("level-hard");
    Tap("Play");
    WaitForPlay();
    WaitUntil("the board", [] { return Game().IsNormalGameState(); });

    Pause();
    Look("pause");
    Tap("Continue");
    WaitForPlay();
    Lose();
    Look("failed");
    Tap("Video");
    WaitForPlay();
    // As if three revives had been used, so the next offer is the fourth: 1500 coins for two of
    // each booster, the fullest one.
    Game().SetReviveTimes(3);
    Lose();
    // The streak is running, so Close leads to the warning, which is the look to be checked, and
    // the level can still be played on from there.
    Tap("Close");
    StepSeconds(0.5f);
    Look("failed-streak");
    SetStock(KnapItemType::Coin, 1500);
    Tap("PlayOnSmall");
    WaitForPlay();

    CollectTargets();
    WaitFor<SuccessWindow>();
    StepSeconds(2.5f); // until the score has counted up
    Look("won");
}

// The language code becomes the end of the test's name, so a failure tells its language. Such a
// name may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Languages, LevelWindowsLookTest,
                         testing::Values("en", "fr", "de", "ja", "ko", "pt", "ru", "es", "zh"),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace Tessel::Framework::MatchGame::test
