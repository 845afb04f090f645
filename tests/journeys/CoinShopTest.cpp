/*
 * Runs the coin shop against a scripted store and video host, from the list of offers to the coins
 * in the balance. Each test launches at level 6 with 900 coins, opens the shop and taps entries by
 * their id. The host's store and video fields are set before a tap and decide how it ends. What
 * the player gets is read from the collected rewards, and what was reported from the host's
 * events. Closing the shop matters as well, since it leads either home or to an offer of free
 * coins.
 */
#include "economy/shop/BankItem.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "support/game/ShoppingTest.h"

namespace Tessel::Framework::MatchGame::test {
namespace {

using namespace engine;

class CoinShopTest : public ShoppingTest {
protected:
    // Counts from the top of the list, in the order of ShopEntries. An index past the end throws.
    static Object& Entry(int index) { return Shop().WholeViews().at(index)->Owner(); }
};

TEST_F(CoinShopTest, TheFirstCoinPackIsDoubledAndACancelGivesNothing) {
    LaunchAtHome(6);
    OpenShop();
    EXPECT_EQ(ShopEntries(), (Texts{"10007", "10008", "10001", "10002", "more"}));
    EXPECT_TRUE(Find("Extra"));

    host->store = ScriptedHost::Store::Fails;
    TapInShop("10001");
    StepFrames(2);
    EXPECT_EQ(Coins(), 900);
    // The attempt is reported even though the store refused it.
    EXPECT_EQ(host->EventsOf("shoppurchase").size(), 1u);

    host->store = ScriptedHost::Store::Succeeds;
    TapInShop("10001");
    EXPECT_EQ(CollectRewards(), Texts{"coins_1 2000"});
    EXPECT_FALSE(Find("Extra"));
    EXPECT_EQ(TextOf("Awning/Coins"), "2900");
    // Only the first purchase is doubled: 2000 the first time, 1000 the second. The failed attempt
    // before them didn't use up the doubling.
    TapInShop("10001");
    EXPECT_EQ(CollectRewards(), Texts{"coins_1 1000"});

    CloseShop();
    EXPECT_EQ(FrontWindow(), "MainMenuWindow") << "a buyer is offered no free coins";
    EXPECT_TRUE(Game().MainMeunInteractable());
    EXPECT_EQ(host->EventsOf("shopexit"), Texts{R"({"event_page":"shop","event_gotopage":"home","model":"-1"})"});
}

// A store that throws is caught by the tap that asked it: nothing is charged, and the next purchase goes through.
TEST_F(CoinShopTest, AStoreThatThrowsChargesNothingAndTheNextPurchaseWorks) {
    LaunchAtHome(6);
    OpenShop();
    host->failing = {"Pay"};
    // Announced before the tap, which is when the error gets logged.
    ExpectError("Pay");
    TapInShop("10001");
    StepFrames(2);
    EXPECT_EQ(Coins(), 900);
    // Unlike a refusal by the store, a throw leaves no purchase event.
    EXPECT_TRUE(host->EventsOf("shoppurchase").empty());

    host->failing.clear();
    TapInShop("10001");
    // Still the doubled amount, so the attempt that threw didn't count as the first purchase.
    EXPECT_EQ(CollectRewards(), Texts{"coins_1 2000"});
    EXPECT_EQ(Coins(), 2900);
}

TEST_F(CoinShopTest, APackageAtItsLimitLeavesTheListForGood) {
    LaunchAtHome(6);
    OpenShop();
    EXPECT_EQ(Entry(0).AnchoredPosition().y, -315);
    const float second = Entry(1).AnchoredPosition().y;
    TapInShop("10007");
    EXPECT_EQ(CollectRewards(), (Texts{"coins_1 1500", "heart_infinite 1 h", "bomb 1", "line 1", "hammer 1"}));
    EXPECT_EQ(ShopEntries(), (Texts{"10008", "10001", "10002", "more"}));
    // The next package moves up by 525 into the first place, leaving no gap where the sold one
    // was.
    EXPECT_EQ(Entry(0).AnchoredPosition().y, second + 525);

    CloseShop();
    // The list is built again on opening, so this shows that the limit is remembered.
    OpenShop();
    EXPECT_EQ(ShopEntries().front(), "10008");
}

TEST_F(CoinShopTest, ShowMoreAddsTheVideoWhichPaysOnce) {
    const auto videoOffers = [this] { return host->TimesCounted("2_shoppage_video_button_imp"); };
    LaunchAtHome(6);
    OpenShop();
    EXPECT_EQ(videoOffers(), 0);
    TapInShop("more");
    // The "more" entry gives way to the rest: three packages, then the video, then all the coin
    // packs.
    EXPECT_EQ(ShopEntries(),
              (Texts{"10007", "10008", "10009", "video", "10001", "10002", "10003", "10004", "10005", "10006"}));
    EXPECT_EQ(videoOffers(), 1);

    host->video = ScriptedHost::Video::Skipped;
    // A skipped video pays nothing and keeps its entry, so it can be tapped again below.
    TapInShop("video");
    StepFrames(2);
    EXPECT_EQ(Coins(), 900);
    host->video = ScriptedHost::Video::Watched;
    TapInShop("video");
    EXPECT_EQ(CollectRewards(), Texts{"coin 150"});
    EXPECT_EQ(Coins(), 1050);
    // The video stood at index 3. Once paid it is gone, and the first coin pack takes its place.
    EXPECT_EQ(ShopEntries().at(3), "10001");

    CloseShop();
    EXPECT_EQ(FrontWindow(), "MainMenuWindow");
    // A video watched elsewhere under the same name must not be paid by the shop that was closed.
    host->PlayVideo("freeCoins");
    StepFrames();
    EXPECT_EQ(Coins(), 1050) << "a closed shop doesn't listen";

    OpenShop();
    TapInShop("more");
    EXPECT_EQ(ShopEntries().at(3), "10001") << "the video is cooling down";
    EXPECT_EQ(videoOffers(), 1);
}

TEST_F(CoinShopTest, LeavingEmptyHandedOffersFreeCoinsAndTwoRequestsOpenItOnce) {
    LaunchAtHome(6);
    // The first of the two requests. OpenShop makes the second, and a single "shopenter" shows
    // that only one took effect.
    Game().OpenBankWindow("home");
    OpenShop();
    EXPECT_EQ(host->EventsOf("shopenter"), Texts{R"({"event_page":"home","event_gotopage":"shop"})"});
    EXPECT_FALSE(Game().MainMeunInteractable());
    CloseShop();
    EXPECT_EQ(FrontWindow(), "FreeCoinsWindow");
}

TEST_F(CoinShopTest, TheShopOpensInItsPlaceWhereverItWasLeft) {
    LaunchAtHome(6);
    OpenShop();
    CloseShop();
    // Leaves the closed shop out of place, as a broken-off slide might, to show that opening sets
    // the position itself.
    Shop().Owner().SetAnchoredPosition({40, -300});
    OpenShop();
    EXPECT_EQ(Shop().Owner().AnchoredPosition(), Vec2(0, 0));
}

TEST_F(CoinShopTest, OddTablesLeaveEveryEntryWithinReach) {
    LaunchAtHome(6, [](auto&) {
        std::string packages = "[";
        // Each of the twelve packages ends in a comma, and the thirteenth, added below, closes the
        // array. All share one DisplayIndex, so the table gives no order among them.
        for (int id = 1; id <= 12; ++id)
            packages += Format(
                R"({{"ID": {0}, "Type": 2, "PricePresent": 5, "GiftConfigureId": 42, "CommodityID": "c{0}", "DisplayIndex": 1}},)",
                id);
        Assets::Override(
            "tables/StorePackageData.json",
            packages +
                R"({"ID": 13, "Type": 0, "Name": 2001, "PricePresent": 5, "GiftConfigureId": 1, "CommodityID": "g", "DisplayIndex": 1}])");
        // This table has only gift 1, which package 13 uses, with seven props. The gift 42 of the
        // other twelve has no row.
        Assets::Override("tables/RewardItemData.json",
                         R"([{"giftID": 1, "propIDs": [42, 4000001, 4000002, 5000001, 5000002, 6000001, 6000002]}])");
    });
    OpenShop();
    const auto list = Shop().Owner().GetInChildren<ScrollView>();
    // Scrolls as far as the list allows: if its height were worked out too small, the last entry
    // would stay out of reach.
    list->ScrollTo(list->MaxOffset());
    // 181 / 2 is a division of integers, so the entry's centre has to lie at 90 or more.
    EXPECT_GE(Canvas::ScreenCenterOf(Entry(13)).y, 181 / 2);
    EXPECT_EQ(TextOf("Buy"), "$ 5");
}

} // namespace
} // namespace Tessel::Framework::MatchGame::test
