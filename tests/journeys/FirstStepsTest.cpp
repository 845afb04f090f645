// The main road on the shipped levels: a new player's first five, and the return of a player who has been here before.
#include "activities/bonus/SevenDailyBonusService.h"
#include "activities/lottery/LotteryService.h"
#include "board/play/Eliminate.h"
#include "economy/ads/AdsService.h"
#include "economy/inventory/ItemTypeData.h"
#include "economy/inventory/KnapsackItemMgr.h"
#include "economy/lives/PlayerLifeService.h"
#include "economy/progress/PassLevelInfo.h"
#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Global.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/SaveFile.h"
#include "engine/ui/Image.h"
#include "screens/home/MainMenuWindow.h"
#include "screens/map/Map.h"
#include "screens/map/MapService.h"
#include "shell/audio/AudioService.h"
#include "shell/language/LanguageService.h"
#include "shell/prefs/CryptoPrefs.h"
#include "shell/prefs/PresistentKey.h"
#include "support/board/Bot.h"
#include "support/game/GameTest.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <map>

namespace Tessel::Framework::MatchGame::test {
namespace {

using namespace engine;
using EliminateModule::test::Bot;
using EliminateModule::test::Outcome;
using PublicTools_Kelvast::SevenDailyBonusService;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Adds ways to read and spoil the save between two launches. A KeyValueStore takes the whole save
// folder, and so does the running game, so these helpers may open one only after Quit().
class FirstSteps : public GameTest {
protected:
    static bool IsMarkerOn(int level) {
        // The map has to be loaded by now, since it is dereferenced here.
        const Map::Map& map = *Game().MapService().LoadedMap();
        return Distance(Find("UserIcon")->Position(), map.GetLevelButtonUpPosition(map.GetLevelPosition(level))) <
               0.01f;
    }
    // Closes each window that opens by itself, up to the level-start panel.
    std::vector<std::string> PopupsBeforeThePanel() {
        // Waits for anything in front other than the home or loading screen, notes its name and
        // closes it, until the level-start panel comes. The panel itself is left open and out of
        // the list, so a caller can go on to check the level that it offers.
        std::vector<std::string> popups;
        while (true) {
            WaitUntil("a pop-up",
                      [] { return FrontWindow() != "MainMenuWindow" && FrontWindow() != "GameLoadingWindow"; });
            if (FrontWindow() == "LevelWindow")
                return popups;
            // While a pop-up is in front the home screen behind it must not take input.
            EXPECT_FALSE(Game().MainMeunInteractable());
            popups.push_back(FrontWindow());
            CloseFrontWindow();
        }
    }
    // Ends the game, and spoils these values in its save as a failing disk might.
    void DamageSavedValues(const std::vector<std::string>& keys) {
        Quit();
        KeyValueStore save;
        save.Open(SaveFolder() + "/save.db");
        for (const std::string& key : keys)
            save.Set(Format("{}.{}", PlayerPrefService::StoreName, key), "%%%");
        save.Commit();
    }
    // As it stands in the save, enciphered.
    std::optional<std::string> SavedText(const std::string& key) {
        KeyValueStore save;
        save.Open(SaveFolder() + "/save.db");
        return save.Get(Format("{}.{}", PlayerPrefService::StoreName, key));
    }
    // On a save of its own, as a player of level 30 who has paid, has a streak, watched videos, claimed three days of
    // the seven-day bonus and spun the lottery, and has 5000 coins and 2 lives with the next one on its way.
    void LaunchWithMuchToLose(bool unlimitedLives) {
        Quit();
        // Each caller needs the same start, with no copies left by the case before: a leftover
        // ".damaged" would push the next copy to ".damaged-2". Quit comes first because the game
        // holds the folder.
        std::filesystem::remove_all(SaveFolder());
        std::filesystem::create_directory(SaveFolder());
        // Noon keeps the few minutes added below within one day, so that the counts kept per day
        // aren't reset by a change of date.
        startTime = DateTime(2026, 3, 2, 12);
        LaunchAtLevel(30);
        Game().KnapsackService().SetItemCount(KnapItemType::Coin, 5000);
        // From a full 5 lives down to 2, which also starts the wait for the next one.
        Game().PlayerLifeService().ChangeLifeNum(-3, {});
        if (unlimitedLives)
            Game().PlayerLifeService().ChangeLifeToInifiteState(30 * 60);
        Prefs().SetInt(PresistentKey::PlayerPayTimes, 2);
        Prefs().SetInt(PresistentKey::PlayerVipLevel, 1);
        Prefs().SetInt("ContinueLoginDayTimes", 3);
        Prefs().SetInt("LifeVideo_DailyNum", 2);
        Prefs().SetInt("[AdsService][WatchTimes][freeCoins]", 2);
        Game().SevenDailyBonusService().SetActivityTime(Clock::Now().AddDays(-1), 3);
        Game().LotteryService().SetWatchFreeSpinVideoTimesToday(1);
        // Still nine minutes ahead at the next launch, which comes one minute on. A date read as
        // long past would make the spin free at once, and Holdings would show it.
        Game().LotteryService().SetFreeNextDateTicks(Clock::Now().AddMinutes(10).Ticks());
        startTime = Clock::Now().AddMinutes(1); // for the next launch
    }
    // Launches, and gathers in `told` what the player is told of the save.
    void LaunchListening() {
        told.clear();
        // The listener goes in through the launch callback because damage is found while the game
        // starts; set after Launch, it would miss those messages.
        Launch([this](PlayerPrefService&) {
            Global<KeyValueStore>().SetTroubleReport([this](const std::string& message) { told.push_back(message); });
        });
    }

    // One entry for each message since the last LaunchListening, in the order told.
    std::vector<std::string> told;
};

TEST_F(FirstSteps, ANewPlayerGoesFromTheLaunchBarThroughFiveLevelsOntoTheMap) {
    settings.clear(); // exactly as shipped
    Boot();
    // Held on to through the levels: it turns false once the launch screen is gone, which is
    // checked after the fifth win.
    const auto bar = Object::FindInScene("LaunchScreen")->Find("Bar/Fill")->Get<Image>();
    EXPECT_EQ(bar->FillAmount(), 0);
    // Both have to hold in the same frame: a new player goes from the full bar straight into level
    // 1, without the home screen.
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
        // Between the first five levels the home screen isn't even created; it first comes after
        // the fifth.
        EXPECT_FALSE(MainMenuWindow::Instance());
        ASSERT_EQ(bot.Play(), Outcome::Won) << "level " << level;
        WaitForWindow("SuccessWindow");
        Tap("Continue");
    }
    EXPECT_FALSE(bar);

    WaitForWindow("MainMenuWindow");
    // Has to be checked before the pop-ups are closed, as the marker stands on the level just won
    // until then and has moved on to 6 by the time the panel opens.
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
    // A tap on a level must do nothing while pop-ups are still to come, or its panel would cut in
    // ahead of them.
    TapLevel(27);
    EXPECT_EQ(FrontWindow(), "MainMenuWindow");

    std::vector<std::string> popups = PopupsBeforeThePanel();
    // Gifts are left out of the comparison, so only the order of the other two windows is fixed
    // here.
    std::erase(popups, "RewardGetCommonWindow");
    EXPECT_THAT(popups, ElementsAre("DailyActivityWindow", "OnSaleWindow"));
    EXPECT_EQ(Game().PlayingLevel(), 28);

    // The seven-day bonus waits until a level has been played.
    TapPlay();
    WaitForBoard();
    WinLevel();
    Tap("Continue");
    // The free gifts may or may not come up after the win. Waiting for either outcome keeps the
    // test from hanging, and closing the window lets the way home go on.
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
    // 900 from the start and 77 more make the 977 expected after the restart; the level won in
    // between adds none.
    Game().KnapsackService().ChangeItemCount(KnapItemType::Coin, 77, {});
    EnterLevel(6);
    WinLevel();
    // Taken while the assets are read from folders, to be compared with the list that the archive
    // gives: both ways must offer the same paths.
    const std::vector<std::string> pathsInFolders = Assets::AllPaths();

    settings = {"BundleMode=true"};
    Restart();
    EXPECT_EQ(Assets::AllPaths(), pathsInFolders);
    EXPECT_EQ(Game().CurPlayerLevel(), 7);
    EXPECT_EQ(Coins(), 977);
    EXPECT_EQ(Prefs().GetInt("Current_Language"), 15);
    // German for full, so this one text shows that the language survived and that winning cost no
    // life.
    EXPECT_EQ(TextOf("Lives/Text"), "Voll");
    EXPECT_FALSE(Game().AudioService().MusicAble() || Game().AudioService().AudioAble());
    // The restart is on the same day, so it counts as the second login of today.
    EXPECT_EQ(Prefs().GetLoginTimesToday(), 2);
}

TEST_F(FirstSteps, TheFirstLaunchIsDatedOnceAndOldPlainCountsAreMovedOnce) {
    Launch();
    const std::int64_t firstLaunch = Prefs().GetFirstLaunchDateTimeTicks();
    // The date is stored as ticks, and has to lie within the first second after the start time
    // given to the launch.
    EXPECT_LT((DateTime(firstLaunch) - startTime).TotalSeconds(), 1);
    EXPECT_GE(DateTime(firstLaunch), startTime);
    const std::string hammerKey = Game().ItemTypeData().GetItem(KnapItemType::InHammer)->TypeStr;
    // On the first pass the plain count 4 is moved into the knapsack. On the second the 9 is
    // written to the old place again but must be ignored, so the knapsack still holds 4.
    for (const int plainCount : {4, 9}) {
        Prefs().SetInt(hammerKey, plainCount);
        // A day apart, so that a first-launch date written anew would differ from the one noted
        // above.
        Restart(TimeSpan::FromDays(1));
        EXPECT_EQ(Game().KnapsackService().GetItemCount(KnapItemType::InHammer), 4);
    }
    EXPECT_EQ(Prefs().GetFirstLaunchDateTimeTicks(), firstLaunch);
    EXPECT_EQ(Coins(), 900);
    EXPECT_EQ(host->TimesCounted("1_loadsuc_enter_lv"), 1);
}

TEST_F(FirstSteps, ADamagedPlayerLevelComesBackFromTheLevelResultsAndTakesNothingFromThePlayer) {
    drawnLevels = 40;
    // The level is worked out from this record: 29 has been passed, so the player stands at 30.
    // Its stars and score are there to show that the recovery leaves the record alone.
    LaunchAtHome(30, [](PlayerPrefService& prefs) { prefs.SetObject("PassLevelInfo29", PassLevelInfo{29, 2, 4321}); });
    Game().KnapsackService().SetItemCount(KnapItemType::Coin, 5000);
    DamageSavedValues({"PlayerLevel"});

    const std::string copy = SaveFolder() + "/save.db.damaged";
    ExpectError(Format("your level on the map is damaged; the save as it was is kept as {}", copy));
    Launch();
    EXPECT_EQ(Game().CurPlayerLevel(), 30);
    EXPECT_EQ(Coins(), 5000);
    const auto record = Prefs().GetObject<PassLevelInfo>("PassLevelInfo29");
    EXPECT_EQ(std::tuple(record.level, record.stars, record.score), std::tuple(29, 2, 4321));
    GoHome();
    EXPECT_EQ(Game().PlayingLevel(), 30);
    Quit();

    // Looked at, as the game looks at its copies: a store would have the whole folder, which the game takes again.
    EXPECT_EQ(SaveFile(copy, SaveFile::Access::LookOnly).Read("mww@7.PlayerLevel"), "%%%");
    // The level was put right in the save itself, so this launch must find 30 there and not depend
    // on the recovery again.
    Restart();
    EXPECT_EQ(Game().CurPlayerLevel(), 30);
    EXPECT_EQ(Coins(), 5000);
}

TEST_F(FirstSteps, APlayerLevelThatNoGameWritesComesBackFromTheLevelResultsAsADamagedOneDoes) {
    drawnLevels = 40;
    LaunchAtHome(30, [](PlayerPrefService& prefs) { prefs.SetObject("PassLevelInfo29", PassLevelInfo{29, 2, 4321}); });
    Game().KnapsackService().SetItemCount(KnapItemType::Coin, 5000);
    const std::string save = SaveFolder() + "/save.db";
    // With 40 levels drawn, 0 and -5 lie below the first and 41 just above the last. The copies of
    // earlier passes stay in the folder, so each new one takes the next free name.
    for (const auto& [level, copy] : {std::pair(0, ".damaged"), {-5, ".damaged-2"}, {41, ".damaged-3"}}) {
        // Written through the game's own preferences, so the value deciphers as a proper number
        // and only its range gives it away.
        Prefs().SetInt("PlayerLevel", level);
        Quit();
        // The copy must hold this very text, so it has to be read before the next launch puts the
        // level right.
        const std::optional<std::string> written = SavedText("PlayerLevel");
        const std::string why = Format("the saved player level {} is no level of the game; the save as it was is "
                                       "kept as {}{}",
                                       level, save, copy);
        ExpectError(why);
        LaunchListening();
        EXPECT_THAT(told, ElementsAre(HasSubstr(why)));
        EXPECT_EQ(Game().CurPlayerLevel(), 30) << level;
        EXPECT_EQ(Coins(), 5000) << level;

        // Looked at, as the game looks at its copies: a store would want the whole folder, which the game has.
        EXPECT_EQ(SaveFile(save + copy, SaveFile::Access::LookOnly).Read("mww@7.PlayerLevel"), written) << level;
    }
}

TEST_F(FirstSteps, ADamagedLoginCountIsNoFirstLaunch) {
    Launch();
    const std::int64_t firstLaunch = Prefs().GetFirstLaunchDateTimeTicks();
    DamageSavedValues({"Player_LoginTimes"});

    const std::string copy = SaveFolder() + "/save.db.damaged";
    ExpectError(Format("a saved value is damaged; the save as it was is kept as {}", copy));
    // A day later, so that taking the unreadable count for a first launch would show as a new
    // date. The entry counter below would go up to 2 for the same reason.
    Restart(TimeSpan::FromDays(1));
    EXPECT_EQ(Prefs().GetFirstLaunchDateTimeTicks(), firstLaunch);
    EXPECT_EQ(host->TimesCounted("1_loadsuc_enter_lv"), 1);
    // The exact count is lost with the damaged value; what matters is that it doesn't begin again
    // at 1, as it would for a new player.
    EXPECT_GT(Prefs().GetLoginTimes(), 1);
    Quit();

    // A store may open the copy here because the game has quit and let go of the folder.
    KeyValueStore kept;
    kept.Open(copy);
    EXPECT_EQ(kept.Get("mww@7.Player_LoginTimes"), "%%%");
}

// A save written under another key would read as empty, and be written over under this one.
TEST_F(FirstSteps, ASaveThatAKeyDoesNotOpenIsSetAsideAsItIsAndComesBackWithTheKey) {
    struct Case {
        const char* setting;
        const char* key;
    };
    // Each case adds a setting with a key other than the one that the save was written with. The
    // second word is how the message names that key.
    for (const Case& other : {Case{"StoreKey=another-16-chars", "store key"},
                              Case{"InventoryKey=ten-fruits-in-a-nine-by-nine-box", "inventory key"}}) {
        SCOPED_TRACE(other.key);
        LaunchAtHome(12);
        Game().KnapsackService().SetItemCount(KnapItemType::Coin, 5000);
        Quit();
        const std::string path = SaveFolder() + "/save.db";
        // The whole file, so that the copy can be compared with it to the last character. That
        // comparison is a plain == in EXPECT_TRUE, which keeps two entire saves out of a failure
        // message.
        const std::string made = Files::ReadText(path);

        settings.push_back(other.setting);
        const std::string why =
            Format("the save {0} doesn't open with this {1}; it is kept as {0}.damaged, and the "
                   "game starts anew (to bring it back, quit the game and put that file back as {0})",
                   path, other.key);
        ExpectError(why); // which is what the player is told
        Launch();
        EXPECT_EQ(Game().CurPlayerLevel(), 1);
        EXPECT_EQ(Coins(), 900);
        Quit();
        EXPECT_TRUE(Files::ReadText(path + ".damaged") == made);

        settings.pop_back();
        // Replaces the save of the new game that was just begun, which is the way back that the
        // message describes. The wrong key has to be out of the settings first.
        std::filesystem::rename(path + ".damaged", path);
        Launch();
        EXPECT_EQ(Game().CurPlayerLevel(), 12);
        EXPECT_EQ(Coins(), 5000);
        Quit();
        // Lets the next case start with no save, as this one did.
        std::filesystem::remove(path);
    }
}

TEST_F(FirstSteps, FirstLaunchMarksThatCannotBeReadResetNothing) {
    LaunchAtLevel(6);
    // Every value set here differs from what a first launch would give: 2 lives where it would
    // fill up to 5, German, and 9 hammers where moving the old plain count again would leave 4.
    Game().PlayerLifeService().ChangeLifeNum(-3, {});
    Game().LanguageService().SetLanguage(SystemLanguage::German);
    const std::string hammer = Game().ItemTypeData().GetItem(KnapItemType::InHammer)->TypeStr;
    Game().KnapsackService().SetItemCount(KnapItemType::InHammer, 9);
    Prefs().SetInt(hammer, 4); // as an earlier version kept it
    // The marks that say these first-launch steps are done. One that can't be read has to count as
    // set, or its step would run again over the player's values.
    DamageSavedValues({"LifeFirstAdd", "HadSetLanguage", GameStart::ItemStore_NewVirson});

    ExpectError("is damaged; the save as it was is kept as " + SaveFolder() + "/save.db.damaged");
    Restart();
    EXPECT_EQ(Lives(), 2);
    EXPECT_EQ(Game().LanguageService().CurrentLanguage(), SystemLanguage::German);
    EXPECT_EQ(Game().KnapsackService().GetItemCount(KnapItemType::InHammer), 9);
}

TEST_F(FirstSteps, ADamagedValueThatIsOnlyReadIsKeptAndToldOnceNotAtEveryLaunch) {
    LaunchAtLevel(6);
    const std::string save = SaveFolder() + "/save.db";
    // How many times the player is told of the save at each of three launches.
    const auto toldAtThreeLaunches = [this] {
        std::vector<std::size_t> times;
        for (int launch = 0; launch < 3; ++launch) {
            LaunchListening();
            times.push_back(told.size());
        }
        return times;
    };
    DamageSavedValues({"HadSetLanguage"}); // a mark of what is done, never written again

    ExpectError(Format("a saved value is damaged; the save as it was is kept as {}.damaged", save));
    // Told at the first launch and silent at the next two, although the damaged mark is still in
    // the save and is read each time.
    EXPECT_THAT(toldAtThreeLaunches(), ElementsAre(1, 0, 0));
    EXPECT_FALSE(Files::Exists(save + ".damaged-2"));

    // A count is read at every launch, and written only when it changes.
    const std::string coins = Game().ItemTypeData().GetItem(KnapItemType::Coin)->TypeStr;
    // Unlike the damage above, this text deciphers well but is no number. It is new damage, so it
    // gets a message and a second copy of its own.
    Prefs().UserPrefs().Set(CryptoPrefs::GetHash(coins), CryptoPrefs::Encrypt("many"));
    Quit();
    ExpectError(Format("your coin count is damaged; the save as it was is kept as {}.damaged-2", save));
    EXPECT_THAT(toldAtThreeLaunches(), ElementsAre(1, 0, 0));
    // Nothing else in the save says how many coins there were, so the count can't be worked out
    // again as the level is.
    EXPECT_EQ(Coins(), 0);
    Quit();
    EXPECT_FALSE(Files::Exists(save + ".damaged-3"));
}

// The coins and the level are read as the game starts, the hammers only once a level is played.
TEST_F(FirstSteps, EveryValueOfThePlayersFoundDamagedIsNamedAndOneFoundLaterIsToldToo) {
    LaunchAtHome(12);
    const auto keyOf = [](KnapItemType kind) {
        return CryptoPrefs::GetHash(Game().ItemTypeData().GetItem(kind)->TypeStr);
    };
    // The keys are made from the item table of the running game, and are ready before
    // DamageSavedValues quits it.
    DamageSavedValues({keyOf(KnapItemType::Coin), keyOf(KnapItemType::InHammer), "PlayerLevel"});
    const std::string kept = "; the save as it was is kept as " + SaveFolder() + "/save.db.damaged";

    // Only the part that both messages share, so that it fits the one at the launch and the one
    // about the hammers.
    ExpectError(kept);
    LaunchListening();
    GoHome();
    // Damage found together is told in one message, which names each value and turns to the
    // plural.
    EXPECT_THAT(told, ElementsAre("your coin count and your level on the map are damaged" + kept));
    EXPECT_EQ(Game().CurPlayerLevel(), 12);
    EnterLevel(12);
    StepFrames(1);
    // Found later but in the same run, so it points to the copy made at the launch, which already
    // holds the spoilt hammer count. That is why there must be no second copy.
    EXPECT_THAT(told, ElementsAre(testing::_, "your hammer booster count is damaged" + kept));
    Quit();
    EXPECT_FALSE(Files::Exists(SaveFolder() + "/save.db.damaged-2"));
}

// What a player of some standing holds, by what would take it away: a value read as long ago, or as never written.
std::map<std::string, std::string> Holdings() {
    GameStart& game = GameStart::Instance();
    const PlayerLifeService& lives = game.PlayerLifeService();
    const int secondsLeft = lives.SecondsLeft();
    LotteryService& lottery = game.LotteryService();
    SevenDailyBonusService& bonus = game.SevenDailyBonusService();
    static_cast<void>(bonus.HasDailyBonus()); // reads the last claim
    const PlayerPrefService& prefs = game.PlayerPrefService();
    // Times are reduced to yes or no because the two readings that are compared come from
    // different launches, a minute or so apart. With 2 lives the entry reads "2, the next one in
    // time: true", where the wait must be above zero and no longer than one life takes.
    return {
        {"coins", std::to_string(game.KnapsackService().GetItemCount(KnapItemType::Coin))},
        {"lives", lives.Inifite() ? Format("unlimited: {}", secondsLeft > 0)
                                  : Format("{}, the next one in time: {}", lives.Life(),
                                           secondsLeft > 0 && secondsLeft <= PlayerLifeService::SecondsPerLife)},
        {"paid: no interstitials", Format("{}", game.IsVip())},
        {"days in a row", std::to_string(prefs.GetInt("ContinueLoginDayTimes"))},
        {"life videos today", std::to_string(prefs.GetInt("LifeVideo_DailyNum"))},
        {"free coin videos today", std::to_string(game.AdsService().GetWatchTimes("freeCoins"))},
        {"seven-day bonus day", std::to_string(bonus.DueDay() + 1)},
        {"free spin due", Format("{}", lottery.HasFree())},
        {"free spins today", std::to_string(lottery.WatchFreeSpinVideoTimesToday())},
    };
}

TEST_F(FirstSteps, EachDamagedValueThatTheGameActsOnTakesNothingReadableAndIsToldOnceWithACopy) {
    drawnLevels = 40;
    Launch();
    const std::string coinKey = CryptoPrefs::GetHash(Game().ItemTypeData().GetItem(KnapItemType::Coin)->TypeStr);
    struct Case {
        std::string key;
        bool unlimitedLives = false; // else 2 lives and the next one on its way
    };
    // The first three bear on unlimited lives and so need a player who has them; the others are
    // tried on one who is waiting for a life.
    const Case cases[] = {
        {"InifiteLife_Deadline", true},
        {"LifeState", true},
        {"IsSetInfiniteTime", true},
        {"NextLife_Deadline"},
        {PresistentKey::PlayerVipLevel},
        {"Player_LoginTime"},
        {"[AdsService][WatchVideoLastTimeTicks]"},
        {SevenDailyBonusService::LASTEARNTIME_SEVENDAY},
        {"[LotteryService][FreeNextDateTicks]"},
        {PresistentKey::LastDateWatchLotteryFreeSpinVideo},
        {coinKey},
    };
    const std::string copy = SaveFolder() + "/save.db.damaged";
    for (const Case& damaged : cases) {
        // Each key is spoilt in two ways: as text that doesn't decipher, and as readable text
        // where a value of another kind belongs. Eleven keys make 21 passes, as the coin count has
        // only the first.
        for (const bool ofAnotherKind : {false, true}) {
            if (ofAnotherKind && damaged.key == coinKey)
                continue; // which is a text of its own cipher
            SCOPED_TRACE(damaged.key + (ofAnotherKind ? ", of another kind" : ""));
            LaunchWithMuchToLose(damaged.unlimitedLives);
            // Has to be read now, while the game still runs with the values whole.
            auto held = Holdings();
            if (ofAnotherKind) {
                Prefs().UserPrefs().Set(damaged.key, std::string("soon"));
                Quit();
            } else {
                DamageSavedValues({damaged.key});
            }
            const auto spoilt = SavedText(damaged.key);

            const char* name = damaged.key == coinKey ? "your coin count" : "a saved value";
            ExpectError(Format("{} is damaged; the save as it was is kept as {}", name, copy));
            LaunchListening();
            auto holds = Holdings();
            if (damaged.key == coinKey) { // nothing else says how many there were
                held.erase("coins");
                holds.erase("coins");
            }
            EXPECT_EQ(holds, held);
            if (damaged.key == "InifiteLife_Deadline") {
                // The half hour that was left can't be known any more, so the player gets the
                // longest time there is: 24 * 60 * 60 = 86400 seconds, give or take a minute.
                EXPECT_NEAR(Game().PlayerLifeService().SecondsLeft(), 24 * 60 * 60, 60)
                    << "the longest pack that the game gives, and no more";
            }
            if (damaged.unlimitedLives) { // and the mark that a deadline was set is read at the next grant
                const int left = Game().PlayerLifeService().SecondsLeft();
                // With the deadline lost, 86400 seconds and this hour make about 90000. A grant
                // that took no deadline for set would start from now and leave only 3600.
                Game().PlayerLifeService().ChangeLifeToInifiteState(60 * 60);
                EXPECT_NEAR(Game().PlayerLifeService().SecondsLeft(), left + 60 * 60, 60)
                    << "a grant adds to what is left";
            }
            StepFrames(1); // whose commit tells of the copy
            EXPECT_EQ(told.size(), 1U);
            Quit();

            KeyValueStore kept;
            kept.Open(copy);
            EXPECT_EQ(kept.Get(Format("{}.{}", PlayerPrefService::StoreName, damaged.key)), spoilt);
        }
    }

    // All eleven at once. Ten of them share the name "a saved value", which is said once, and the
    // coin count is named beside it.
    LaunchWithMuchToLose(false);
    std::vector<std::string> all;
    for (const Case& damaged : cases)
        all.push_back(damaged.key);
    DamageSavedValues(all);
    ExpectError(Format("a saved value and your coin count are damaged; the save as it was is kept as {}", copy));
    LaunchListening();
    EXPECT_EQ(told.size(), 1U) << "however many are damaged";
}

TEST_F(FirstSteps, ADamagedTableStopsStartUpAndSaysWhy) {
    ExpectError("two rows have the id 101");
    ExpectError("The table SpriteData is missing or damaged.");
    // The broken table goes in through the launch callback, before the tables are read. Two rows
    // with one id give the first error, the cause, and the second names the table that can't be
    // used.
    Boot([](PlayerPrefService&) {
        Assets::Override("tables/SpriteData.json", R"([{"ID": 101, "Path": "a"}, {"ID": 101, "Path": "b"}])");
    });
    StepSeconds(2);
    // With start-up stopped, the key must neither bring the game down nor take away the launch
    // screen.
    PressKey(Key::Back);
    EXPECT_TRUE(Object::FindInScene("LaunchScreen"));
}

} // namespace
} // namespace Tessel::Framework::MatchGame::test
