// What is kept between runs, below the level of the game: the preference store, persistent values and the cipher.
#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Global.h"
#include "engine/storage/Cipher.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/SaveFile.h"
#include "shell/GameSettings.h"
#include "shell/prefs/CryptoPrefs.h"
#include "shell/prefs/PresistentService.h"
#include "support/EngineTest.h"

#include <algorithm>

namespace Tessel::Framework::MatchGame::test {
namespace {

using namespace engine;

// Taken for text as it is by grep, a terminal and a dialog alike.
bool IsPrintableAscii(std::string_view text) {
    // Accepts the characters from space to tilde. Line breaks, control characters and the bytes of
    // multi-byte UTF-8 characters fail, and an empty text passes.
    return std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~'; });
}

class Store : public engine::test::EngineTest {
protected:
    Store() { ReadSettings(); }

    // StoreKey and StoreIV are part of the settings, so these must be in place before a
    // PlayerPrefService reads or writes. That is why the tests read them again after a Launch.
    static void ReadSettings() { Global<GameSettings>() = GameSettings::Read(Assets::Read("settings.json"), {}); }

    // The game's store on a save in the folder, whose messages to the player go to `told`.
    KeyValueStore& LaunchOnSave(const engine::test::TempFolder& folder, std::vector<std::string>& told) {
        ApplicationOptions options = engine::test::HeadlessOptions();
        options.savePath = folder / "save.db";
        Launch(options);
        ReadSettings();
        KeyValueStore& store = Global<KeyValueStore>();
        // The report keeps a reference to `told`, so the caller's list has to live as long as the
        // store can still report.
        store.SetTroubleReport([&told](const std::string& message) { told.push_back(message); });
        return store;
    }

    // Plays the start of the game at a given time. The clock is set first, because Init compares
    // the current time with the saved login times. What one launch saves is there for the next,
    // since all services work on the same global store.
    static PlayerPrefService LaunchOn(DateTime time) {
        Clock::Set(time);
        PlayerPrefService prefs;
        prefs.Init();
        return prefs;
    }
};

// The expected texts come from md5sum and from `openssl enc -aes-256-cbc -nopad` with the shipped key and vector.
TEST_F(Store, TheInventoryCipherAgreesWithTheStandardTools) {
    EXPECT_EQ(CryptoPrefs::GetHash("Coin"), "ff45bd9a024c61169a542316bd7b3b1a");
    // The lengths show the padding: 16 characters fill one block and give 24 characters of base64,
    // with no further block added. The seventeenth character opens a second block, and the text
    // before it stays the same because a block depends on those before it alone. An empty text
    // stays empty.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"900", "A630brqO4V4veTnrtzJ4yQ=="},
        {"1234567890123456", "5FiPrBsIW+XEDZ8920hI5A=="},
        {"12345678901234567", "5FiPrBsIW+XEDZ8920hI5LMPZdiYSOLoovVWIDuziY4="},
    };
    for (const auto& [plain, stored] : cases) {
        EXPECT_EQ(CryptoPrefs::Encrypt(plain), stored);
        EXPECT_EQ(CryptoPrefs::Decrypt(stored), plain);
    }
    EXPECT_ANY_THROW(CryptoPrefs::Decrypt("not base64!"));
    // This is valid base64, but four characters give three bytes, which is no whole block of 16.
    EXPECT_ANY_THROW(CryptoPrefs::Decrypt("OTAw"));
}

TEST_F(Store, ValuesOfEveryKindComeBackUnchangedAndAreNotStoredInTheClear) {
    const DateTime time(2026, 5, 17, 23, 59, 58);
    PlayerPrefService writer;
    writer.SetInt("int", -7);
    // The time has whole seconds, so one tick more shows whether a value is rounded on its way.
    writer.SetLong("long", time.Ticks() + 1);
    writer.SetFloat("float", 0.99f);
    writer.SetObject("time", time);
    writer.UserPrefs().Set("text", std::string("a \"pear\""));

    // A second service, so that the values come from the store and not from anything the writer
    // remembers.
    const PlayerPrefService reader;
    EXPECT_EQ(reader.GetInt("int"), -7);
    EXPECT_EQ(reader.GetLong("long"), time.Ticks() + 1);
    EXPECT_EQ(reader.GetFloat("float"), 0.99f);
    EXPECT_EQ(reader.GetObject<DateTime>("time"), time);
    EXPECT_EQ(reader.GetString("text"), "a \"pear\"");
    EXPECT_EQ(reader.GetLong("missing", 5), 5);
    EXPECT_EQ(Global<KeyValueStore>().Get("mww@7.text")->find("pear"), std::string::npos);
    // The list of keys is kept as plain text and in alphabetical order, not in the order of
    // writing.
    EXPECT_EQ(Global<KeyValueStore>().Get("mww@7._KEYS_"), "float,int,long,text,time");
}

TEST_F(Store, AValueThatCannotBeDecodedIsDamagedAndTheSaveIsKeptOnceWhenItIsFound) {
    const engine::test::TempFolder folder;
    std::vector<std::string> told;
    KeyValueStore& store = LaunchOnSave(folder, told);

    PlayerPrefService prefs;
    prefs.SetInt("sound", 7);
    // A sound value of the wrong kind: it deciphers well, but cannot be read as the integer that
    // is asked for below.
    prefs.SetBool("other kind", true);
    // Both are put into the store directly, past the service. The first is no base64 at all. The
    // second is base64 of exactly one block, so it gets as far as the deciphering.
    store.Set("mww@7.not base64", "%%%");
    store.Set("mww@7.wrong key", "AAAAAAAAAAAAAAAAAAAAAA==");
    store.Commit();
    // Taken before anything is read or replaced, to be compared with the copy at the end.
    const SaveFile::Values before{{"mww@7.sound", *store.Get("mww@7.sound")},
                                  {"mww@7.not base64", "%%%"},
                                  {"mww@7.wrong key", "AAAAAAAAAAAAAAAAAAAAAA=="}};
    const std::vector<std::string> damaged{"other kind", "not base64", "wrong key"};
    const std::string copy = folder / "save.db.damaged";
    ExpectError("a saved value is damaged; the save as it was is kept as " + copy);
    for (const std::string& key : damaged) {
        // A damaged value reads as the default and does not throw. The mark and the log line are
        // what tells it from a value that is missing.
        EXPECT_EQ(prefs.GetInt(key), 0);
        EXPECT_TRUE(prefs.UserPrefs().IsDamaged(key)) << key;
        EXPECT_TRUE(Logged("\"" + key + "\" is damaged"));
    }
    // A value that can be read and a key that was never written are both not damaged.
    EXPECT_FALSE(prefs.UserPrefs().IsDamaged("sound") || prefs.UserPrefs().IsDamaged("never written"));
    store.Commit();
    EXPECT_EQ(told.size(), 1U) << "once, for the values found together";

    // From here on every value is replaced, in the store but not in the copy. Writing a sound
    // value takes the mark off its key.
    prefs.SetInt("sound", 8);
    for (const std::string& key : damaged)
        prefs.SetInt(key, 1);
    store.Commit();
    for (const std::string& key : damaged)
        EXPECT_FALSE(prefs.UserPrefs().IsDamaged(key)) << key;
    EXPECT_EQ(told.size(), 1U) << "and not again when they are written over";

    // Looked at, as the game looks at its copies: a store would want the whole folder, which the game has.
    SaveFile kept(copy, SaveFile::Access::LookOnly);
    // The copy must hold the old texts, the damaged ones included, and also the earlier text of
    // the sound value.
    for (const auto& [key, text] : before)
        EXPECT_EQ(kept.Read(key), text) << key;
}

// A flaw that changes one character of a stored text deciphers its first block to junk, which the parser quotes in its
// error. The first 16 characters carry the first 12 bytes of that block: a change there also flips a bit of the next
// block's text, and leaves its padding sound, so the parser does get the junk.
TEST_F(Store, AValueThatDeciphersToJunkIsWarnedOfAndToldInPrintableText) {
    const engine::test::TempFolder folder;
    std::vector<std::string> told;
    KeyValueStore& store = LaunchOnSave(folder, told);
    PlayerPrefService prefs;
    // The 27 characters need two cipher blocks, so there is a second block for the padding to sit
    // in.
    prefs.UserPrefs().Set("name", std::string("a pear, a plum and a quince"));
    const std::string sound = *store.Get("mww@7.name");

    ExpectError("a saved value is damaged; the save as it was is kept as");
    constexpr int Flaws = 16;
    for (int at = 0; at < Flaws; ++at) {
        std::string damaged = sound;
        // Replaces the character by another valid one, whatever it was, so the text stays base64
        // of the same length.
        damaged[at] = damaged[at] == 'A' ? 'B' : 'A';
        // Each flaw gets its own key, from name0 to name15, so one warning can be counted for
        // each.
        store.Set(Format("mww@7.name{}", at), damaged);
        EXPECT_TRUE(prefs.UserPrefs().IsDamaged(Format("name{}", at))) << at;
    }
    store.Commit();

    std::vector<std::string> warnings;
    std::ranges::copy_if(Lines(), std::back_inserter(warnings), [](const std::string& line) {
        return line.find("is damaged and can't be read") != line.npos;
    });
    ASSERT_EQ(warnings.size(), std::size_t{Flaws});
    // A byte that is not text must appear in the message as an escape such as \x followed by
    // digits, not as the byte itself.
    EXPECT_TRUE(Logged("last read: '\\x")) << "some of the junk is bytes that are not text";
    ASSERT_FALSE(told.empty());
    for (const std::string& text : warnings)
        EXPECT_TRUE(IsPrintableAscii(text)) << testing::PrintToString(text);
    for (const std::string& text : told)
        EXPECT_TRUE(IsPrintableAscii(text)) << testing::PrintToString(text);
}

TEST_F(Store, ASaveIsSetAsideWholeOnlyWhenItHoldsValuesAndTheKeyOpensNoneOfThem) {
    // Builds a text as the store keeps it: the number enciphered under the given key, then base64.
    // The vector is captured as a copy, since the launches in the loop replace the global
    // settings.
    const auto under = [iv = Global<GameSettings>().StoreIV](const std::string& key, int value) {
        return Cipher::ToBase64(Cipher::AesEncrypt(std::to_string(value), key, iv, Cipher::Padding::Pkcs7));
    };
    const std::string right = Global<GameSettings>().StoreKey;
    // As long as a proper key, so it is accepted as a key and fails on the values.
    const std::string wrong = "another-16-chars";
    // What counts are the values under the prefix mww@7. alone. The list of keys, plain entries
    // and the values of another store are no evidence against the key, and a single readable value
    // is enough to keep the save where it is.
    const struct {
        const char* save;
        SaveFile::Values values;
        bool isSetAside;
    } saves[] = {
        {"new", {}, false},
        {"without values, beside plain ones and another store's",
         {{"mww@7._KEYS_", ""}, {"item.coin", "4"}, {"other.x", under(wrong, 1)}},
         false},
        {"with one value that can be read", {{"mww@7.a", "%%%"}, {"mww@7.b", under(right, 2)}}, false},
        {"under another key",
         {{"mww@7._KEYS_", "a,b"}, {"mww@7.a", under(wrong, 1)}, {"mww@7.b", under(wrong, 2)}},
         true},
    };
    for (const auto& [save, values, isSetAside] : saves) {
        const engine::test::TempFolder folder;
        const std::string path = folder / "save.db";
        ApplicationOptions options = engine::test::HeadlessOptions();
        options.savePath = path;
        Launch(options);
        for (const auto& [key, text] : values)
            Global<KeyValueStore>().Set(key, text);
        // The second launch opens the save again from its file, as the next start of the game
        // would.
        Launch(options);
        ReadSettings();
        // Read before the service is constructed, because the constructor is what checks the save
        // and may set it aside.
        const std::string bytes = Files::ReadText(path);

        if (isSetAside)
            ExpectError(path + " doesn't open with this store key");
        PlayerPrefService prefs;
        ASSERT_EQ(Files::Exists(path + ".damaged"), isSetAside) << save;
        if (isSetAside) {
            EXPECT_TRUE(Files::ReadText(path + ".damaged") == bytes) << save;
            // After the save has been set aside the game goes on with a store that no longer has
            // the old values.
            EXPECT_FALSE(Global<KeyValueStore>().Has("mww@7.a")) << save;
        } else {
            for (const auto& [key, text] : values)
                EXPECT_EQ(Global<KeyValueStore>().Get(key), text) << save << ": " << key;
        }
    }
}

TEST_F(Store, AFirstLaunchMarkThatCannotBeDecodedSwitchesNothingBackOn) {
    LaunchOn({2026, 3, 2, 9}).SetBool("Music", false);
    // The mark of the first launch is made unreadable. Taken for missing, it would make the next
    // launch a first one, which turns the music on again.
    Global<KeyValueStore>().Set("mww@7.FirstLoginMarked", "%%%");
    const PlayerPrefService prefs = LaunchOn({2026, 3, 3, 9});
    EXPECT_FALSE(prefs.GetBool("Music"));
    // The launches are on consecutive days, so the streak still counts up.
    EXPECT_EQ(prefs.GetInt("ContinueLoginDayTimes"), 2);
}

TEST_F(Store, TheDailyResetFollowsTheCalendar) {
    // The rows build on each other and must stay in this order. The first launch starts the streak
    // but resets nothing. Two minutes later it is past midnight, which is a new day although
    // hardly any time has passed. The evening of that day changes nothing, and after the day left
    // out before March 6 the streak starts again at 1.
    const struct {
        DateTime launch;
        int streak;
        bool isNewDay;
    } launches[] = {{{2026, 3, 2, 23, 59}, 1, false},
                    {{2026, 3, 3, 0, 1}, 2, true},
                    {{2026, 3, 3, 20}, 2, false},
                    {{2026, 3, 4, 9}, 3, true},
                    {{2026, 3, 6, 9}, 1, true}};
    for (const auto& [time, streak, isNewDay] : launches) {
        // Set before each launch, so a reset to 0 can be seen each time.
        PlayerPrefService().SetInt("ReviveVideo_DailyNum", 1);
        const PlayerPrefService prefs = LaunchOn(time);
        EXPECT_EQ(prefs.GetInt("ContinueLoginDayTimes"), streak) << time.ToString();
        EXPECT_EQ(prefs.GetInt("ReviveVideo_DailyNum"), isNewDay ? 0 : 1) << time.ToString();
        EXPECT_TRUE(prefs.GetBool("Music"));
    }
}

TEST_F(Store, ALoginTimeThatCannotBeReadIsTheLastLaunchsAndWithoutThatNoNewDay) {
    // Each row goes on from the one before. With the login time unreadable, the last launch
    // decides: March 2 to March 3 is a new day, and the evening of March 3 is not. With both
    // unreadable there is nothing to compare with, so the streak stays at 2 and nothing is reset,
    // even three days later.
    const struct {
        std::vector<std::string> damaged;
        DateTime launch;
        int streak;
        bool isNewDay;
    } launches[] = {{{"Player_LoginTime"}, {2026, 3, 3, 9}, 2, true},
                    {{"Player_LoginTime"}, {2026, 3, 3, 20}, 2, false},
                    {{"Player_LoginTime", "LastLoginTime"}, {2026, 3, 6, 9}, 2, false}};
    LaunchOn({2026, 3, 2, 9}).SetObject("LastLoginTime", Clock::Now()); // as every launch dates itself
    for (const auto& [damaged, time, streak, isNewDay] : launches) {
        PlayerPrefService().SetInt("ReviveVideo_DailyNum", 1);
        // Damaged in the raw store just before the launch, so Init is the first to meet the
        // unreadable text.
        for (const std::string& key : damaged)
            Global<KeyValueStore>().Set(Format("{}.{}", PlayerPrefService::StoreName, key), "%%%");
        PlayerPrefService prefs = LaunchOn(time);
        EXPECT_EQ(prefs.GetInt("ContinueLoginDayTimes"), streak) << time.ToString();
        EXPECT_EQ(prefs.GetInt("ReviveVideo_DailyNum"), isNewDay ? 0 : 1) << time.ToString();
        // Gives the next row a readable time of the last launch, here in place of the game that
        // would write it.
        prefs.SetObject("LastLoginTime", time);
    }
}

TEST_F(Store, PersistentHandlesAreSharedByKeyAndIgnoreAnEmptyOne) {
    PlayerPrefService prefs;
    PresistentService service(prefs);
    service.GetPresistentInt("count").Add(-1);
    // A key that was never written counts from 0, and the change reaches the preferences at once.
    EXPECT_EQ(prefs.GetInt("count"), -1);
    // The same key gives the same object, so two users of a value cannot hold different states of
    // it.
    EXPECT_EQ(&service.GetPresistentObject<DateTime>("day"), &service.GetPresistentObject<DateTime>("day"));

    // With an empty key the handle can still be used, but it writes nothing and logs a line.
    service.GetPresistentInt("").Set(3);
    EXPECT_FALSE(prefs.UserPrefs().ContainsKey(""));
    EXPECT_TRUE(Logged("save key is null or emtpy"));
}

TEST_F(Store, SettingsRefuseUnknownNamesAndBadValuesWithoutShowingThem) {
    const std::string shipped = Assets::Read("settings.json");
    // Each text is read by the type of the setting that it names: 7 becomes a number, while the 12
    // for the account name stays a string.
    const GameSettings changed = GameSettings::Read(
        shipped, {"MaxLevel=7", "FullLevel=true", "SampleAccountName=12", "LanTypeForDebugMode=German"});
    EXPECT_EQ(changed.MaxLevel, 7);
    EXPECT_TRUE(changed.FullLevel);
    EXPECT_EQ(changed.SampleAccountName, "12");
    EXPECT_EQ(changed.LanTypeForDebugMode, SystemLanguage::German);

    // In turn: an unknown name, a word and a negative number where a count is due, a switch that
    // is neither on nor off, and two keys of the wrong length.
    for (const std::string bad :
         {"Cheat=true", "MaxLevel=many", "MaxLevel=-1", "UseSDK=2", "StoreKey=hunter2", "InventoryIV=hunter2"}) {
        try {
            GameSettings::Read(shipped, {bad});
            ADD_FAILURE() << bad << " was accepted";
        } catch (const std::exception& error) {
            const std::string message = error.what();
            // The part before the equals sign has to be in the message, so the user can find the
            // setting. The value has to stay out of it, since it may be a secret.
            EXPECT_NE(message.find(bad.substr(0, bad.find('='))), std::string::npos) << message;
            EXPECT_EQ(message.find("hunter2"), std::string::npos) << message;
        }
    }
    // A name without an equals sign is refused too, even for a switch.
    EXPECT_ANY_THROW(GameSettings::Read(shipped, {"FullLevel"}));
}

} // namespace
} // namespace Tessel::Framework::MatchGame::test
