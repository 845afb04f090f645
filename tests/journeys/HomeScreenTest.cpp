// The home screen with its map, settings and entries, the language window, and the debug console.
#include "activities/starbox/StarBoxService.h"
#include "board/presentation/texts/EliminateLocalization.h"
#include "economy/inventory/KnapsackItemMgr.h"
#include "economy/lives/PlayerLifeService.h"
#include "engine/core/Clock.h"
#include "engine/core/Global.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/InputField.h"
#include "screens/home/MainMenuServiceEntry.h"
#include "screens/home/MainMenuWindow.h"
#include "screens/map/LevelButton.h"
#include "shell/audio/AudioService.h"
#include "shell/debug/DebugCommandService.h"
#include "shell/language/LanguageService.h"
#include "support/game/GameTest.h"

namespace Tessel::Framework::MatchGame::test {
namespace {

using namespace engine;

class HomeScreen : public GameTest {
protected:
    // Level 45 is thus the last: 46 has no button on the map, and the debug console refuses to go
    // there.
    HomeScreen() { drawnLevels = 45; }

    // Its picture and the number of its stars: "level_green 3".
    static std::string LookOf(int level) {
        for (const auto& button : Find("Chapters")->GetAllInChildren<Map::LevelButton>()) {
            if (button->Level() != level)
                continue;
            // All of a button's stars are there whether earned or not, so only the active ones
            // count.
            const auto stars = button->Owner().Find("Stars")->Children();
            return Format("{} {}", button->Owner().Get<SpriteRenderer>()->GetSprite().Name(),
                          std::ranges::count_if(stars, [](const auto& star) { return star->IsActive(); }));
        }
        return "none";
    }
    void OpenLanguages() {
        Tap("SetBtn");
        StepSeconds(0.5f);
        Tap("LanguageBtn");
        WaitForWindow("LanguageWindow");
    }
    static void HoldPointer(float seconds) {
        // A spot near the corner, held down while the game runs on. The frames after the release
        // let the game see it before the next press.
        Global<Input>().Press({20, 20});
        StepSeconds(seconds);
        Global<Input>().Release({20, 20});
        StepFrames(2);
    }
};

TEST_F(HomeScreen, TheMapShowsHowFarThePlayerHasComeAndOpensOnlyThat) {
    LaunchAtHome(41);
    EXPECT_EQ(LookOf(39), "level_green 3");
    EXPECT_EQ(LookOf(40), "level_purple 3");
    // The level to play next has no stars yet and its own picture. From 42 on the buttons are
    // stone and a tap opens nothing, while any level already passed can be played again.
    EXPECT_EQ(LookOf(41), "level_blue 0");
    EXPECT_EQ(LookOf(42), "level_stone 0");
    EXPECT_EQ(LookOf(46), "none");
    TapLevel(42);
    EXPECT_EQ(FrontWindow(), "MainMenuWindow");
    TapLevel(12);
    EXPECT_EQ(FrontWindow(), "LevelWindow");
    EXPECT_EQ(Game().PlayingLevel(), 12);
}

TEST_F(HomeScreen, TheCountersFollowLivesAndCoins) {
    LaunchAtHome(6);
    EXPECT_EQ(TextOf("Lives/Text"), "Full");
    EXPECT_FALSE(Find("Lives/Time"));
    Game().KnapsackService().ChangeItemCount(KnapItemType::Coin, 50, {});
    EXPECT_EQ(TextOf("Coins/Text"), "950");

    Game().PlayerLifeService().ChangeLifeNum(-2, {});
    StepSeconds(10.5f);
    EXPECT_EQ(TextOf("Lives/Count"), "3");
    // Only the minutes are compared, as the seconds depend on how many frames have gone by.
    EXPECT_TRUE(TextOf("Lives/Time").starts_with("  11:")) << TextOf("Lives/Time");
    EXPECT_FALSE(Find("Lives/Text"));
    Screenshot("home_lives");

    // 3750 seconds are 1 hour, 2 minutes and 30 seconds, so two seconds later the counter still
    // begins with 01:02.
    Game().PlayerLifeService().ChangeLifeToInifiteState(3750);
    StepSeconds(2);
    EXPECT_TRUE(TextOf("Lives/Time").starts_with(" 01:02:")) << TextOf("Lives/Time");
    EXPECT_TRUE(Find("Lives/Infinite"));
    EXPECT_FALSE(Find("Lives/Count"));
    Screenshot("home_infinite");
}

TEST_F(HomeScreen, TheSettingsFoldInOnATapOutsideAndStillWorkAfterALevel) {
    LaunchAtHome(6);
    EXPECT_FALSE(Find("MusicBtn"));
    Tap("SetBtn");
    StepSeconds(0.5f);
    Tap("MusicBtn");
    StepSeconds(1);
    EXPECT_TRUE(Find("MusicBtn/On"));
    EXPECT_EQ(Game().AudioService().AudioRoot()->ChildCount(), 0);
    Tap("MusicBtn");
    StepSeconds(1);
    EXPECT_TRUE(Game().AudioService().AudioRoot()->Find("background2"));

    engine::test::Tap({60, 60});
    StepSeconds(0.5f);
    EXPECT_FALSE(Find("MusicBtn"));

    // Left open on purpose as the level starts: coming home must show the settings folded in, and
    // the next tap must open them, not close them.
    Tap("SetBtn");
    EnterLevel(6);
    Game().StartGameToMainMeun();
    GoHome();
    EXPECT_FALSE(Find("MusicBtn"));
    Tap("SetBtn");
    EXPECT_TRUE(Find("MusicBtn"));
}

TEST_F(HomeScreen, TheBackKeyAsksToLeaveOnlyWhileNothingCoversTheHomeScreen) {
    LaunchAtHome(6);
    for (const char* way : {"Lives", "Coins"}) {
        Tap(way);
        StepSeconds(1);
        PressKey(Key::Back);
        // The tap works only if the window is still there, so it also shows that the back key
        // didn't close it.
        Tap("Close");
        StepSeconds(1);
        GoHome();
    }
    EXPECT_TRUE(host->CallsOf("ShowExit").empty());
    PressKey(Key::Back);
    EXPECT_EQ(host->CallsOf("ShowExit").size(), 1u);
}

TEST_F(HomeScreen, NewStarsAreCountedWhenTheyHaveFlownToTheStarBox) {
    LaunchAtHome(8);
    EnterLevel(8);
    WinLevel();
    Tap("Continue");
    WaitUntil("the star", [] { return static_cast<bool>(Find("StarBoxEntry/HintEntityRoot/FlyItem")); });
    StepSeconds(0.6f);
    Screenshot("home_hint");
    // While the star is in the air the box keeps its old count; the label turns to 1 only when the
    // star has arrived, which GoHome leaves time for.
    EXPECT_EQ(TextOf("FlyCount"), "+1");
    EXPECT_EQ(TextOf("StarBoxEntry/Label"), "0 / 20");
    GoHome();
    EXPECT_EQ(TextOf("StarBoxEntry/Label"), "1 / 20");

    // 19 more stars on top of the 1 make the 20 that fill the box. A full box shows its rays and
    // opens the reward window in place of the usual one.
    Game().StarBoxService().OnGameWinned(8, 0, 19);
    StepSeconds(0.6f);
    EXPECT_TRUE(Find("StarBoxEntry/Rays"));
    Tap("StarBoxEntry");
    EXPECT_EQ(FrontWindow(), "StarBoxRewardWindow");
}

TEST_F(HomeScreen, EntriesOpenTheirWindowsAndTheOfferGoesWhenItsTimeIsUp) {
    LaunchAtHome(21);
    EXPECT_FALSE(Find("RushEntry"));
    for (const auto& [entry, window] : {std::pair{"StarBoxEntry", "StarBoxWindow"},
                                        {"LotteryEntry", "LotteryWindow"},
                                        {"OfferEntry", "OnSaleWindow"}}) {
        Tap(entry);
        EXPECT_EQ(FrontWindow(), window);
        GoHome();
    }
    const auto offer = Find("OfferEntry")->Get<MainMenuServiceEntry>();
    // From a day up only whole days are shown: 49 hours are 2 days and 27 hours are 1. Below that
    // the time is counted down, 1.5 hours as 01:30:00.
    for (const auto& [hours, text] : {std::pair{49.0, "2 days"}, {27.0, "1 day"}, {1.5, "01:30:00"}}) {
        offer->StartTimer(Clock::Now().AddHours(hours));
        EXPECT_EQ(offer->MainTextStr(), text);
    }
    // The last timer set has an hour and a half to go, so two hours on it has run out. A little
    // over a second gives the entry time to notice.
    Clock::Set(Clock::Now().AddHours(2));
    StepSeconds(1.1f);
    EXPECT_FALSE(offer->Visible());
}

TEST_F(HomeScreen, EachLanguageChangesTheOpenWindowTheHomeScreenAndTheBoardAtOnce) {
    // The game starts in English, so English comes last: each tap then really changes the
    // language.
    const struct {
        const char *toggle, *title, *full, *moves;
    } languages[] = {{"German", "Sprache", "Voll", "Züge"},
                     {"French", "Langue", "Max", "Coups"},
                     {"Spanish", "Idioma", "Lleno", "Movimientos"},
                     {"Portuguese", "Idioma", "Cheio", "Jogadas"},
                     {"Russian", "Язык", "Макс.", "Ходы"},
                     {"Japanese", "言語", "満タン", "残り手数"},
                     {"Korean", "언어", "가득", "이동"},
                     {"ChineseSimplified", "语言", "已满", "步数"},
                     {"English", "Language", "Full", "Moves"}};
    LaunchAtHome(6);
    OpenLanguages();
    // The board's texts can be reached without entering a level. The same component is asked after
    // each tap, so it has to follow the change by itself.
    const auto board = Object::FindInScene("eliminate")->GetInChildren<EliminateModule::EliminateLocalization>();
    for (const auto& [toggle, title, full, moves] : languages) {
        Tap(toggle);
        EXPECT_EQ(TextOf("Title/Text"), title);
        EXPECT_EQ(TextOf("Lives/Text"), full);
        EXPECT_EQ(board->GetValue("hudmoves"), moves);
        ExpectTextsFit();
    }
}

TEST_F(HomeScreen, TheFirstLaunchTakesTheDevicesLanguageAndAnUnknownOneReadsAsEnglish) {
    for (const auto& [device, stored] : {std::pair{"zh", 40}, {"it", 10}}) {
        systemLanguage = device;
        // Clearing the mark makes each launch take the device's language again. Chinese is stored
        // as 40; Italian isn't among the game's languages and gives 10, which is English.
        Launch([](PlayerPrefService& prefs) { prefs.SetBool("HadSetLanguage", false); });
        EXPECT_EQ(Prefs().GetInt("Current_Language"), stored);
    }
    // A stored number that stands for no language of the game must still give texts, and those are
    // the English ones.
    Prefs().SetInt("Current_Language", 21);
    EXPECT_EQ(Game().LanguageService().GetLocalText(1), "Language");
    EXPECT_EQ(Game().LanguageService().GetLocalText(-1), "");
}

TEST_F(HomeScreen, TheDebugConsoleOpensOnALongPressOnlyWhenItIsSwitchedOn) {
    LaunchAtHome(6);
    HoldPointer(3.2f);
    EXPECT_FALSE(Find("ConsolePanel"));

    settings.push_back("DebugLevelMode=true");
    Restart();
    GoHome();
    // Two holds of 2.9 seconds must not add up to a long one: the time starts again with each
    // press, and only the single hold of 3.1 opens the console.
    HoldPointer(2.9f);
    HoldPointer(2.9f);
    EXPECT_FALSE(Find("ConsolePanel"));
    HoldPointer(3.1f);
    Tap("Command");
    // Typed in capitals here and in small letters elsewhere, as the case of a command's words
    // doesn't matter.
    Global<Input>().Type("SET Item Coin 500");
    StepFrames();
    Tap("ShowFPS");
    Tap("Execute");
    EXPECT_EQ(Coins(), 500);
    StepSeconds(1);
    Screenshot("debug_console");
}

TEST_F(HomeScreen, DebugCommandsIgnoreWhatMakesNoSense) {
    LaunchAtHome(6);
    // In turn: nothing at all, no count, a doubled space, an unknown item, a number with a letter
    // after it, levels just outside 1 to 45, and a win and a loss with no level being played.
    for (const char* command : {"", "set item coin", "set  item coin 5", "set item gem 5", "set level 12x",
                                "set level 0", "set level 46", "set level win", "set level lose"})
        DebugCommandService::Execute(command);
    EXPECT_EQ(Coins(), 900);
    EXPECT_EQ(Game().CurPlayerLevel(), 6);
    EXPECT_EQ(FrontWindow(), "MainMenuWindow");

    DebugCommandService::Execute("set level 12");
    EXPECT_EQ(LookOf(12), "level_blue 0");
    DebugCommandService::Execute("set item life 2");
    EXPECT_EQ(TextOf("Lives/Count"), "2");
    // What a command sets goes into the save like anything else, so the 2 lives are still there
    // after a restart.
    Restart();
    EXPECT_EQ(Lives(), 2);
}

class HomeScreenLook : public HomeScreen, public testing::WithParamInterface<const char*> {};

TEST_P(HomeScreenLook, EveryTextFits) {
    // Has to be set before the launch, which is when the device's language is taken.
    systemLanguage = GetParam();
    const auto look = [&](const std::string& name) {
        ExpectTextsFit();
        Screenshot(name + "_" + systemLanguage);
    };
    LaunchAtHome(28);
    look("home");
    OpenLanguages();
    look("language");
    for (const char* hint : {"loading1", "loading2", "loading3", "loading4"}) {
        // Ends the loading screen of the pass before, so that each pass opens a new one. The names
        // in the list only label the pictures.
        GoHome();
        Game().StartGameToMainMeun();
        StepSeconds(0.6f);
        look(hint);
    }
}

// The last argument names each test after its language code, so that a failure reads as "ru" and
// not as a number.
INSTANTIATE_TEST_SUITE_P(Languages, HomeScreenLook,
                         testing::Values("en", "fr", "de", "ja", "ko", "pt", "ru", "es", "zh"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace Tessel::Framework::MatchGame::test
