// The main road on the shipped levels: a new player's first five, and the return of a player who has been here before.
#include "board/play/Eliminate.h"
#include "economy/inventory/ItemTypeData.h"
#include "economy/inventory/KnapsackItemMgr.h"
#include "economy/lives/PlayerLifeService.h"
#include "economy/progress/PassLevelInfo.h"
#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "screens/home/MainMenuWindow.h"
#include "screens/map/Map.h"
#include "screens/map/MapService.h"
#include "shell/audio/AudioService.h"
#include "shell/language/LanguageService.h"
#include "support/board/Bot.h"
#include "support/game/GameTest.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace Tessel::Framework::MatchGame::test {
namespace {

using namespace engine;
using EliminateModule::test::Bot;
using EliminateModule::test::Outcome;
using ::testing::ElementsAre;

class FirstSteps : public GameTest {
protected:
    static bool IsMarkerOn(int level) {
        const Map::Map& map = *Game().MapService().LoadedMap();
        return Distance(Find("UserIcon")->Position(), map.GetLevelButtonUpPosition(map.GetLevelPosition(level))) <
               0.01f;
    }
    // Closes each window that opens by itself, up to the level-start panel.
    std::vector<std::string> PopupsBeforeThePanel() {
        std::vector<std::string> popups;
        while (true) {
            WaitUntil("a pop-up",
                      [] { return FrontWindow() != "MainMenuWindow" && FrontWindow() != "GameLoadingWindow"; });
            if (FrontWindow() == "LevelWindow")
                return popups;
            EXPECT_FALSE(Game().MainMeunInteractable());
            popups.push_back(FrontWindow());
            CloseFrontWindow();
        }
    }
    // Ends the game, and spoils these values in its save as a failing disk might.
    void DamageSavedValues(std::initializer_list<std::string_view> keys) {
        Quit();
        KeyValueStore save;
        save.Open(SaveFolder() + "/save.db");
        for (const std::string_view key : keys)
            save.Set(Format("{}.{}", PlayerPrefService::StoreName, key), "%%%");
        save.Commit();
    }
};

TEST_F(FirstSteps, ANewPlayerGoesFromTheLaunchBarThroughFiveLevelsOntoTheMap) {
    settings.clear(); // exactly as shipped
    Boot();
    const auto bar = Object::FindInScene("LaunchScreen")->Find("Bar/Fill")->Get<Image>();
    EXPECT_EQ(bar->FillAmount(), 0);
    ASSERT_TRUE(StepUntil([&] { return bar->FillAmount() == 1 && Game().PlayingLevel() == 1; }));
    EXPECT_EQ(host->CallsOf("hideSplash").size(), 1u);
    EXPECT_EQ(Coins(), 900);
    EXPECT_EQ(Lives(), 5);
    EXPECT_TRUE(Game().AudioService().MusicAble() && Game().AudioService().AudioAble());

    Bot bot;
    bot.carelessness = 0;
    bot.skipsBonus = true;
    for (int level = 1; level <= 5; ++level) {
        WaitUntil("the next level", [&] { return Game().PlayingLevel() == level; });
        WaitForBoard();
        EXPECT_FALSE(MainMenuWindow::Instance());
        ASSERT_EQ(bot.Play(), Outcome::Won) << "level " << level;
        WaitForWindow("SuccessWindow");
        Tap("Continue");
    }
    EXPECT_FALSE(bar);

    WaitForWindow("MainMenuWindow");
    EXPECT_TRUE(IsMarkerOn(5));
    EXPECT_THAT(PopupsBeforeThePanel(), ElementsAre("RewardGetCommonWindow")); // the gift for level 5
    EXPECT_TRUE(IsMarkerOn(6));
    EXPECT_EQ(Game().PlayingLevel(), 6);
    EXPECT_FALSE(Game().IsUpgraded());
    EXPECT_TRUE(Game().MainMeunInteractable());
    EXPECT_EQ(Lives(), 5);
}

TEST_F(FirstSteps, AReturningPlayerGetsTheHomeScreenThenThePopUpsInOrderThenThePanel) {
    drawnLevels = 40;
    LaunchAtLevel(28);
    EXPECT_EQ(FrontWindow(), "MainMenuWindow");
    EXPECT_TRUE(IsMarkerOn(28));
    TapLevel(27);
    EXPECT_EQ(FrontWindow(), "MainMenuWindow");

    std::vector<std::string> popups = PopupsBeforeThePanel();
    std::erase(popups, "RewardGetCommonWindow");
    EXPECT_THAT(popups, ElementsAre("DailyActivityWindow", "OnSaleWindow"));
    EXPECT_EQ(Game().PlayingLevel(), 28);

    // The seven-day bonus waits until a level has been played.
    TapPlay();
    WaitForBoard();
    WinLevel();
    Tap("Continue");
    WaitUntil("the way home", [] { return Find("FreeGiftsWindow") || !Game().IsPlaying(); });
    if (Find("FreeGiftsWindow"))
        CloseFrontWindow();
    EXPECT_THAT(PopupsBeforeThePanel(), ::testing::Contains("DailyBonusWindow"));
    EXPECT_EQ(Game().PlayingLevel(), 29);
}

TEST_F(FirstSteps, ProgressCoinsLanguageAndSwitchesSurviveARestartFromFoldersToTheArchive) {
    LaunchAtHome(6);
    Tap("SetBtn");
    StepSeconds(0.5f);
    Tap("MusicBtn");
    Tap("SoundBtn");
    Tap("LanguageBtn");
    Tap("German");
    GoHome();
    Game().KnapsackService().ChangeItemCount(KnapItemType::Coin, 77, {});
    EnterLevel(6);
    WinLevel();
    const std::vector<std::string> pathsInFolders = Assets::AllPaths();

    settings = {"BundleMode=true"};
    Restart();
    EXPECT_EQ(Assets::AllPaths(), pathsInFolders);
    EXPECT_EQ(Game().CurPlayerLevel(), 7);
    EXPECT_EQ(Coins(), 977);
    EXPECT_EQ(Prefs().GetInt("Current_Language"), 15);
    EXPECT_EQ(TextOf("Lives/Text"), "Voll");
    EXPECT_FALSE(Game().AudioService().MusicAble() || Game().AudioService().AudioAble());
    EXPECT_EQ(Prefs().GetLoginTimesToday(), 2);
}

TEST_F(FirstSteps, TheFirstLaunchIsDatedOnceAndOldPlainCountsAreMovedOnce) {
    Launch();
    const std::int64_t firstLaunch = Prefs().GetFirstLaunchDateTimeTicks();
    EXPECT_LT((DateTime(firstLaunch) - startTime).TotalSeconds(), 1);
    EXPECT_GE(DateTime(firstLaunch), startTime);
    const std::string hammerKey = Game().ItemTypeData().GetItem(KnapItemType::InHammer)->TypeStr;
    for (const int plainCount : {4, 9}) {
        Prefs().SetInt(hammerKey, plainCount);
        Restart(TimeSpan::FromDays(1));
        EXPECT_EQ(Game().KnapsackService().GetItemCount(KnapItemType::InHammer), 4);
    }
    EXPECT_EQ(Prefs().GetFirstLaunchDateTimeTicks(), firstLaunch);
    EXPECT_EQ(Coins(), 900);
    EXPECT_EQ(host->TimesCounted("1_loadsuc_enter_lv"), 1);
}

TEST_F(FirstSteps, ADamagedPlayerLevelComesBackFromTheLevelResultsAndTakesNothingFromThePlayer) {
    drawnLevels = 40;
    LaunchAtHome(30, [](PlayerPrefService& prefs) { prefs.SetObject("PassLevelInfo29", PassLevelInfo{29, 2, 4321}); });
    Game().KnapsackService().SetItemCount(KnapItemType::Coin, 5000);
    DamageSavedValues({"PlayerLevel"});

    const std::string copy = SaveFolder() + "/save.db.damaged";
    ExpectError(Format("the saved value \"PlayerLevel\" is damaged; the save as it was is kept as {}", copy));
    Launch();
    EXPECT_EQ(Game().CurPlayerLevel(), 30);
    EXPECT_EQ(Coins(), 5000);
    const auto record = Prefs().GetObject<PassLevelInfo>("PassLevelInfo29");
    EXPECT_EQ(std::tuple(record.level, record.stars, record.score), std::tuple(29, 2, 4321));
    GoHome();
    EXPECT_EQ(Game().PlayingLevel(), 30);
    Quit();

    KeyValueStore kept;
    kept.Open(copy);
    EXPECT_EQ(kept.Get("mww@7.PlayerLevel"), "%%%");
    Restart();
    EXPECT_EQ(Game().CurPlayerLevel(), 30);
    EXPECT_EQ(Coins(), 5000);
}

TEST_F(FirstSteps, ADamagedLoginCountIsNoFirstLaunch) {
    Launch();
    const std::int64_t firstLaunch = Prefs().GetFirstLaunchDateTimeTicks();
    DamageSavedValues({"Player_LoginTimes"});

    const std::string copy = SaveFolder() + "/save.db.damaged";
    ExpectError(Format("the saved value \"Player_LoginTimes\" is damaged; the save as it was is kept as {}", copy));
    Restart(TimeSpan::FromDays(1));
    EXPECT_EQ(Prefs().GetFirstLaunchDateTimeTicks(), firstLaunch);
    EXPECT_EQ(host->TimesCounted("1_loadsuc_enter_lv"), 1);
    EXPECT_GT(Prefs().GetLoginTimes(), 1);
    Quit();

    KeyValueStore kept;
    kept.Open(copy);
    EXPECT_EQ(kept.Get("mww@7.Player_LoginTimes"), "%%%");
}

TEST_F(FirstSteps, ASaveThatTheStoreKeyDoesNotOpenIsSetAsideAsItIsAndComesBackWithTheKey) {
    LaunchAtHome(12);
    Quit();
    const std::string path = SaveFolder() + "/save.db";
    const std::string made = Files::ReadText(path);

    settings.push_back("StoreKey=another-16-chars");
    ExpectError(Format(
        "the save {0} doesn't open with this store key; it is kept as {0}.damaged, and the game starts anew", path));
    Launch();
    EXPECT_EQ(Game().CurPlayerLevel(), 1);
    Quit();
    EXPECT_TRUE(Files::ReadText(path + ".damaged") == made);

    settings.pop_back();
    std::filesystem::rename(path + ".damaged", path);
    Launch();
    EXPECT_EQ(Game().CurPlayerLevel(), 12);
    EXPECT_EQ(Coins(), 900);
}

TEST_F(FirstSteps, FirstLaunchMarksThatCannotBeReadResetNothing) {
    LaunchAtLevel(6);
    Game().PlayerLifeService().ChangeLifeNum(-3, {});
    Game().LanguageService().SetLanguage(SystemLanguage::German);
    const std::string hammer = Game().ItemTypeData().GetItem(KnapItemType::InHammer)->TypeStr;
    Game().KnapsackService().SetItemCount(KnapItemType::InHammer, 9);
    Prefs().SetInt(hammer, 4); // as an earlier version kept it
    DamageSavedValues({"LifeFirstAdd", "HadSetLanguage", GameStart::ItemStore_NewVirson});

    Restart();
    EXPECT_EQ(Lives(), 2);
    EXPECT_EQ(Game().LanguageService().CurrentLanguage(), SystemLanguage::German);
    EXPECT_EQ(Game().KnapsackService().GetItemCount(KnapItemType::InHammer), 9);
}

TEST_F(FirstSteps, ADamagedTableStopsStartUpAndSaysWhy) {
    ExpectError("two rows have the id 101");
    ExpectError("The table SpriteData is missing or damaged.");
    Boot([](PlayerPrefService&) {
        Assets::Override("tables/SpriteData.json", R"([{"ID": 101, "Path": "a"}, {"ID": 101, "Path": "b"}])");
    });
    StepSeconds(2);
    PressKey(Key::Back);
    EXPECT_TRUE(Object::FindInScene("LaunchScreen"));
}

} // namespace
} // namespace Tessel::Framework::MatchGame::test
