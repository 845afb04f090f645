/*
 * Checks the counts the player owns: how changes are announced, how gifts are granted, how a cell
 * words a count and, above all, what happens to counts in the save that can't be read. Those tests
 * write a damaged text under a count's hashed key, restart or quit, and then look at the coins and
 * at the copy kept beside the save. The rule throughout is that a damaged value is written over
 * only after the save as it was has been copied, so a full disk makes that write wait.
 */
#include "economy/inventory/ItemTypeData.h"
#include "economy/inventory/KnapsackItemData.h"
#include "economy/inventory/KnapsackItemMgr.h"
#include "economy/inventory/KnapsackItemViewModel.h"
#include "economy/inventory/RewardItemData.h"
#include "economy/lives/PlayerLifeService.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Global.h"
#include "engine/storage/Cipher.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/SaveFile.h"
#include "shell/GameSettings.h"
#include "shell/prefs/CryptoPrefs.h"
#include "shell/tools/EventCenterSimple.h"
#include "support/FullDisk.h"
#include "support/game/GameTest.h"

namespace Tessel::Framework::MatchGame::test {
namespace {

using namespace engine;
using enum KnapItemType;

class InventoryTest : public GameTest, public Tracked {
protected:
    InventoryTest() { LaunchAtLevel(6); }
    static KnapsackItemMgr& Inventory() { return Game().KnapsackService(); }

    // Coins and tools are announced through the global event centre without saying how many, and
    // changes also through the inventory's own signal. Both end up in one list, so their order is
    // checked too. Called after the launch, it hears nothing of the start.
    void Listen() {
        using namespace PublicTools_Kelvast;
        EventCenterSimple::instance().AddListener(EventTypeDefine::BuyGold, this, &InventoryTest::OnGold);
        EventCenterSimple::instance().AddListener(EventTypeDefine::BuyToolsInGame, this, &InventoryTest::OnTools);
        Inventory().OnKnapItemChanged().Subscribe(
            this, [this](KnapItemType kind, int change, const ResChangedData& why) {
                heard.push_back(Format("{}:{} of {}", static_cast<int>(kind), change, why.ResCount));
            });
    }
    void OnGold() { heard.push_back("gold"); }
    void OnTools() { heard.push_back("tools"); }

    std::vector<std::string> heard;
};

// The store is filled up so that a whole copy of it no longer fits in the room the tests leave,
// while the ordinary, smaller writes still do.
class InventoryOnAFullDisk : public InventoryTest {
protected:
    InventoryOnAFullDisk() { engine::test::FillToAbout400Kilobytes(Global<KeyValueStore>()); }

    const std::string copy = SaveFolder() + "/save.db.damaged";
};

TEST_F(InventoryOnAFullDisk, ADamagedMarkThatIsOnlyReadHoldsBackNothing) {
    Global<KeyValueStore>().Set(Format("{}.HadSetLanguage", PlayerPrefService::StoreName), "%%%");
    // Quitting puts the damaged text into the save, so the next launch is the one that finds it.
    Quit();

    ExpectError("a saved value is damaged, and the disk is full: the save as it was can't be kept as " + copy);
    {
        // The disk stays full until this goes out of scope, so the Quit() inside the block has to
        // save on a full disk.
        const engine::test::FullDisk room(engine::test::RoomForTheWrites);
        Launch();
        Inventory().SetItemCount(Coin, 4321);
        StepFrames(1);
        Quit();
    }
    // The mark was only read and so is still damaged. With room again, this launch can make the
    // copy the last one couldn't, and the coins saved meanwhile are there.
    ExpectError("a saved value is damaged; the save as it was is kept as " + copy);
    Launch();
    EXPECT_EQ(Coins(), 4321);
    EXPECT_TRUE(Files::Exists(copy));
}

TEST_F(InventoryOnAFullDisk, ADamagedCoinCountHoldsBackOnlyTheCoinsAndIsKeptOnceThereIsRoom) {
    // The text opens with the inventory's key but holds no number, so the failure comes after
    // decryption.
    Prefs().UserPrefs().Set(CryptoPrefs::GetHash(Game().ItemTypeData().GetItem(Coin)->TypeStr),
                            CryptoPrefs::Encrypt("many"));
    Quit();

    // The level's end writes no coins: nothing waits.
    ExpectError("your coin count is damaged, and the disk is full: the save as it was can't be kept as " + copy +
                " yet, and it will be tried again");
    {
        const engine::test::FullDisk room(engine::test::RoomForTheWrites);
        Launch();
        GoHome();
        EnterLevel(6);
        WinLevel();
        WaitForWindow("SuccessWindow");
        // Quits while the copy is still owed. The won level must be in the save all the same, and
        // the copy is made at the next launch.
        Quit();
    }
    ExpectError("your coin count is damaged; the save as it was is kept as " + copy);
    Launch();
    EXPECT_EQ(Game().CurPlayerLevel(), 7);
    EXPECT_TRUE(Files::Exists(copy));
}

TEST_F(InventoryTest, ChangesAreAnnouncedByKindAndSurviveARestart) {
    Listen();
    // The player starts with 900, so this leaves -50: a count may go below zero, and the restart
    // must keep it so.
    Inventory().ChangeItemCount(Coin, -950, {});
    Inventory().SetItemCount(PreBomb, 2);
    Inventory().SetItemCount(InHammer, 3);
    // A kind with no name here is announced like the others, yet reads 0 after the restart.
    Inventory().ChangeItemCount(KnapItemType{8}, 1, {});
    EXPECT_EQ(heard, (std::vector<std::string>{"gold", "1:-950 of 1", "tools", "8:1 of 1"}));

    Restart();
    EXPECT_EQ(Coins(), -50);
    EXPECT_EQ(Inventory().GetItemCount(PreBomb), 2);
    EXPECT_EQ(Inventory().GetItemCount(InHammer), 3);
    EXPECT_EQ(Inventory().GetItemCount(KnapItemType{8}), 0);
}

TEST_F(InventoryTest, AGiftIsGrantedInOrderWithoutItsUnknownPacks) {
    Listen();
    // With a factor of 2 the first pack gives 200 coins and the last one 2 of kind 7. The 42 is no
    // known pack and is passed over without stopping the one behind it.
    Inventory().ReceiveRewardItem({.propIDs = {1000100, 42, 7000001}}, {}, 2);
    EXPECT_EQ(heard, (std::vector<std::string>{"gold", "1:200 of 2", "tools", "7:2 of 2"}));
    EXPECT_EQ(Coins(), 1100);
}

TEST_F(InventoryTest, CountsStopAtTheEndOfTheirRange) {
    constexpr int most = std::numeric_limits<int>::max();
    // Twice the largest int, on top of the 900 already there, would overflow. The count stops at
    // the limit instead.
    Inventory().ReceiverKnapsackItem(KnapsackItemRow::Of(Coin, most), {}, 2);
    EXPECT_EQ(Coins(), most);
}

TEST_F(InventoryTest, ADamagedCountReadsAsZeroDoesNotStopTheStartAndIsKeptBeforeItIsWrittenOver) {
    std::vector<std::string> keys; // of coins and lives, as the inventory keeps them
    for (const KnapItemType kind : {Coin, LifeNum})
        keys.push_back(CryptoPrefs::GetHash(Game().ItemTypeData().GetItem(kind)->TypeStr));
    // Reads the raw texts and takes the store as a parameter, so the live save and a kept copy can
    // be compared in the same way.
    const auto saved = [&keys](const KeyValueStore& store) {
        std::vector<std::optional<std::string>> texts;
        for (const std::string& key : keys)
            texts.push_back(store.Get(Format("{}.{}", PlayerPrefService::StoreName, key)));
        return texts;
    };

    std::vector<std::vector<std::optional<std::string>>> damagedOnEachLaunch;
    // Three depths of damage: not base64, base64 of three bytes that make no whole cipher block,
    // and a text that opens but is no number.
    for (const std::string& damage : {std::string("not base64!"), std::string("AAAA"), CryptoPrefs::Encrypt("many")}) {
        for (const std::string& key : keys)
            Prefs().UserPrefs().Set(key, damage);
        damagedOnEachLaunch.push_back(saved(Global<KeyValueStore>()));
        ExpectError("is damaged; the save as it was is kept as " + SaveFolder() + "/save.db.damaged");
        Restart();
        EXPECT_EQ(Coins(), 0) << damage;
        // This is the write that replaces the damaged text, so the copy has to exist before it.
        Inventory().ChangeItemCount(Coin, 5, {});
        EXPECT_EQ(Coins(), 5);
    }
    Quit();

    for (std::size_t launch = 0; launch < damagedOnEachLaunch.size(); ++launch) {
        KeyValueStore kept;
        // Each launch keeps its own copy and none replaces an earlier one: "save.db.damaged", then
        // "-2" and "-3" at its end.
        kept.Open(SaveFolder() + "/save.db.damaged" + (launch == 0 ? "" : Format("-{}", launch + 1)));
        EXPECT_EQ(saved(kept), damagedOnEachLaunch[launch]) << launch;
    }
}

TEST_F(InventoryTest, ADamagedCountIsWrittenOverOnlyOnceTheSaveAsItWasIsKeptEvenAfterAFullDisk) {
    const std::string hashed = CryptoPrefs::GetHash(Game().ItemTypeData().GetItem(Coin)->TypeStr);
    const std::string key = Format("{}.{}", PlayerPrefService::StoreName, hashed);
    Prefs().UserPrefs().Set(hashed, std::string("not base64!"));
    StepFrames(1); // saved so, and found only when the disk is full
    const std::optional<std::string> damaged = Global<KeyValueStore>().Get(key);

    ExpectError("your coin count is damaged, and the disk is full: the save as it was can't be kept");
    {
        // There is no room at all here, so the copy fails and the new count must stay out of the
        // save until the block ends.
        const engine::test::FullDisk full;
        Inventory().ChangeItemCount(Coin, 5, {});
        StepFrames(2);
    }
    // The block has ended and there is room again, so quitting can first make the copy and then
    // write the waiting count.
    ExpectError("the save as it was is kept as " + SaveFolder() + "/save.db.damaged");
    Quit();

    // Looked at, as the game looks at its copies: a store would have the whole folder, which the game takes again.
    EXPECT_EQ(SaveFile(SaveFolder() + "/save.db.damaged", SaveFile::Access::LookOnly).Read(key), damaged);
    Restart();
    EXPECT_EQ(Coins(), 5);
}

TEST_F(InventoryTest, ACoinCountThatCannotBeReadIsKeptAndToldAtOnceThoughNothingWritesIt) {
    const std::string& coins = Game().ItemTypeData().GetItem(Coin)->TypeStr;
    const std::string key = Format("{}.{}", PlayerPrefService::StoreName, CryptoPrefs::GetHash(coins));
    Prefs().UserPrefs().Set(CryptoPrefs::GetHash(coins), CryptoPrefs::Encrypt("many"));
    const std::optional<std::string> damaged = Global<KeyValueStore>().Get(key);
    const std::string copy = SaveFolder() + "/save.db.damaged";
    ExpectError("your coin count is damaged; the save as it was is kept as " + copy);
    // No test step changes the coins, so it is the launch's reading alone that must report the
    // damage and make the copy.
    Restart();
    EXPECT_EQ(Coins(), 0);
    Quit();

    KeyValueStore kept;
    kept.Open(copy);
    EXPECT_EQ(kept.Get(key), damaged);
}

TEST_F(InventoryTest, ASaveIsSetAsideWholeOnlyWhenItHoldsCountsAndTheInventoryKeyOpensNoneOfThem) {
    const std::string iv = Cipher::FromBase64(Global<GameSettings>().InventoryIV);
    // IV and padding are the game's own, so the key is the one thing that differs.
    const std::string another =
        Cipher::ToBase64(Cipher::AesEncrypt("5000", "ten-fruits-in-a-nine-by-nine-box", iv, Cipher::Padding::Zeros));
    // A save is set aside when some count is under another key and none opens with this one. In
    // the first row the lives still open. In the third the coins open, which is enough even though
    // they are no number. In the second nothing points to another key.
    const struct {
        const char* save;
        std::string coins, lives;
        bool isSetAside;
    } saves[] = {
        {"one under another key", another, CryptoPrefs::Encrypt("4"), false},
        {"none that a key opens", "not base64!", "AAAA", false},
        {"one that is not a number", CryptoPrefs::Encrypt("many"), another, false},
        {"one under another key and one that no key opens", another, "not base64!", true},
    };
    // The row that is set aside must stay last: it starts the player over at level 1 with 900
    // coins, and the check below needs level 6.
    for (const auto& [save, coins, lives, isSetAside] : saves) {
        ASSERT_EQ(Game().CurPlayerLevel(), 6) << save;
        for (const auto& [kind, text] : {std::pair(Coin, coins), {LifeNum, lives}})
            Prefs().UserPrefs().Set(CryptoPrefs::GetHash(Game().ItemTypeData().GetItem(kind)->TypeStr), text);
        ExpectError(isSetAside ? "doesn't open with this inventory key" : "is damaged; the save as it was is kept");
        Restart();
        EXPECT_EQ(Game().CurPlayerLevel(), isSetAside ? 1 : 6) << save;
        EXPECT_EQ(Coins(), isSetAside ? 900 : 0) << save;
    }
}

TEST_F(InventoryTest, ACellWordsItsCountByKind) {
    // Endless life is counted in minutes: 120 is whole hours and reads "2 h", 90 is not and stays
    // in minutes, and 0 counts as whole hours. Its wording replaces the format passed to Init().
    const std::tuple<KnapItemType, int, std::string> cases[] = {
        {Coin, 120, "x120"}, {InfiniteLife, 90, "90 min"}, {InfiniteLife, 120, "2 h"}, {InfiniteLife, 0, "0 h"}};
    for (const auto& [kind, count, text] : cases) {
        KnapsackItemViewModel cell;
        cell.Init(KnapsackItemRow::Of(kind, count), "x{0}");
        EXPECT_EQ(FormatText(cell.CountFormat.Get(), cell.ItemCount.Get()), text);
        // A count of 0 still has its text but is not shown.
        EXPECT_EQ(cell.ShowItemCount, count > 0);
        EXPECT_TRUE(cell.CurrentIcon.Get());
    }
}

} // namespace
} // namespace Tessel::Framework::MatchGame::test
