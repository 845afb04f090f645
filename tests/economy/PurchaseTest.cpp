/*
 * Runs purchases from the shop call through the scripted host's answer to the coins, window,
 * counters and events that follow. The fixture launches a game, listens for finished purchases and
 * then forgets the host's launch traffic, so the checks see what the purchase itself caused.
 * Failing host calls and overridden tables probe what happens when tracking breaks or a product
 * can't be matched. The last test makes no purchase: it walks the shipped tables and follows the
 * ids from packages to gifts, packs and pictures.
 */
#include "economy/ads/AdData.h"
#include "economy/inventory/ItemTypeData.h"
#include "economy/inventory/KnapsackItemData.h"
#include "economy/inventory/RewardItemData.h"
#include "economy/progress/LevelGiftData.h"
#include "economy/shop/InAppPurchaseService.h"
#include "economy/shop/StorePackageData.h"
#include "engine/assets/Assets.h"
#include "screens/reward/RewardGetCommonWindow.h"
#include "shell/config/ConfigDataService.h"
#include "shell/config/SpriteData.h"
#include "shell/language/ViewModuleExtension.h"
#include "support/game/GameTest.h"

namespace Tessel::Framework::MatchGame::test {
namespace {

using namespace engine;
using Texts = ScriptedHost::Texts;

const std::string Coins1000 = "q2_tlen580217336.coins1000.99";
const std::string StarterPack = "q2_tlen580217336.salespack_small.0199";

class PurchaseTest : public GameTest, public Tracked {
protected:
    // Settings must be pushed before this call, since it launches the game. The subscription is
    // made on the launched game's store, so it can't come any earlier.
    void Start(const Prepare& prepare = {}) {
        LaunchAtLevel(6, prepare);
        Store().OnBuyDone().Subscribe(this, [this](const PurchaseDetails* details) {
            // A purchase can finish without details; "none" keeps that apart from one that never
            // reported at all.
            results.push_back(details ? details->State + " " + details->Price : "none");
        });
        host->Forget();
    }
    static InAppPurchaseService& Store() { return Game().IAPService(); }
    static void Buy(const std::string& product) {
        Store().Buy(product);
        // The host's answer is handled in a frame, not inside Buy, so nothing has been granted
        // before this step.
        StepFrames();
    }

    Texts results;
};

TEST_F(PurchaseTest, OnlyTheFirstCoinPackIsDoubledAndAnyPurchaseMakesAPayer) {
    Start();
    Buy(StarterPack);
    EXPECT_EQ(host->CallsOf("Pay"), Texts{"Pay(\"" + StarterPack + "\")"});
    EXPECT_EQ(host->tokens, (Texts{"2_all_iap_pay", "1_allx1ts_iap_pay", "2_Beginner_iap_pay_199"}));
    // The starter pack adds 1500 to the 900 at the start. It isn't a coin pack, so the doubling is
    // still unused and the next purchase gives 2000 for 1000.
    EXPECT_EQ(Coins(), 2400);
    EXPECT_TRUE(Game().IsVip());
    Buy(Coins1000);
    EXPECT_EQ(Coins(), 4400);
    Restart();
    Buy(Coins1000);
    // The plain 1000 after a restart shows that the used doubling was stored. The pack counts two
    // purchases of its own, while this is the third of any kind, which sends the x3 token once.
    EXPECT_EQ(Coins(), 5400);
    EXPECT_EQ(Store().GetStoreItemBuyTimesForID(10001), 2);
    EXPECT_EQ(host->TimesCounted("1_allx3ts_iap_pay"), 1);
}

TEST_F(PurchaseTest, NothingButASuccessForAKnownProductGrants) {
    Start([](auto&) {
        // A package that can be found by its product but whose gift number leads to no reward.
        Assets::Override("tables/StorePackageData.json",
                         R"([{"ID": 1, "Type": 2, "PricePresent": 1, "GiftConfigureId": 42, "CommodityID": "empty"}])");
    });
    ExpectError("奖励配置表没找到奖励内容");
    host->PostPurchase("empty", "1", false);
    host->PostMessage({.ID = 601});
    host->PostPurchase("unknown", "1", true);
    host->PostPurchase("empty", "1", true);
    host->PostMessage({.ID = 602, .stringValue = R"({"SkuId": "empty", "State": "success"})"});
    StepFrames();
    // Five messages leave two results: the failed purchase and one without details. The unknown
    // product, the package without a reward and the last message don't report a finished purchase.
    EXPECT_EQ(results, (Texts{"failed 1", "none"}));
    EXPECT_TRUE(Logged("没有匹配到改商品ID"));
    EXPECT_EQ(Coins(), 900);
    EXPECT_FALSE(Game().IsVip());
    // Since nothing was delivered, the doubling must still be there for the first real purchase.
    EXPECT_TRUE(Store().HasDoubleForFirstPurchase());
}

// The payment is counted before the tracking calls, so one that fails must not keep the goods from the player.
TEST_F(PurchaseTest, AHostWhoseTrackingFailsStillDeliversThePurchase) {
    Start();
    host->failing = {"trackEvent"};
    ExpectError("trackEvent");
    Buy(Coins1000);
    EXPECT_EQ(Coins(), 2900);
    EXPECT_TRUE(WaitFor<RewardGetCommonWindow>());
    EXPECT_EQ(results, Texts{"success 1"});
    // The calls after the failing one are still made, and a single error is logged for the three.
    // The resget event goes through another host call and isn't affected.
    EXPECT_EQ(host->CallsOf("trackEvent").size(), 3);
    EXPECT_EQ(ErrorsLogged(), 1);
    EXPECT_EQ(host->EventsOf("resget").size(), 1);
}

TEST_F(PurchaseTest, DebugModeBuysInsideTheCallWithoutTheStore) {
    settings.push_back("DebugMode=true");
    Start();
    // Calls the store directly, because the fixture's Buy steps a frame and would hide a result
    // that came late.
    Store().Buy(Coins1000);
    EXPECT_EQ(results, Texts{"success 99"});
    EXPECT_EQ(Coins(), 2900);
    EXPECT_TRUE(host->CallsOf("Pay").empty());
}

TEST_F(PurchaseTest, TheTokenIsInTheEventButNeverInTheLog) {
    settings.push_back("DebugLevelMode=true");
    Start();
    Buy(Coins1000);
    EXPECT_EQ(host->EventsOf("resget"),
              Texts{R"({"event_page":"shop","purchase_id":"q2_tlen580217336.coins1000.99","purchase_handle":"success",)"
                    R"("purchase_price":"1","purchase_currency":"USD","purchase_token":"script-token-1",)"
                    R"("purchase_order_id":"script-order-1","res_source":"shop_purchase","res_count":"1",)"
                    R"("res_type":"coins","res_handle":"get","coins":"2000"})"});
    // The masked line proves that the event was logged at all; without it, the check below would
    // also pass on an empty log. The order id stays readable for tracing a purchase.
    EXPECT_TRUE(Logged(R"("purchase_token":"***","purchase_order_id":"script-order-1")"));
    EXPECT_FALSE(Logged("script-token"));
}

TEST_F(PurchaseTest, AFailingAnalyticsCallLeavesTheTokenOutOfTheLog) {
    Start();
    host->failing = {"trackEvents"};
    ExpectError("trackEvents");
    Buy(Coins1000);
    EXPECT_EQ(Coins(), 2900);
    EXPECT_EQ(ErrorsLogged(), 1);
    // The failing call carried the token among its parameters, so the logged error must not quote
    // them.
    EXPECT_FALSE(Logged("script-token"));
}

// A dangling id here would be a purchase that gives nothing, or a reward without a picture.
TEST_F(PurchaseTest, TheShippedTablesReferToNothingThatIsMissing) {
    Start();
    const GameStart& game = Game();
    for (const SpriteRow& sprite : game.SpriteData())
        EXPECT_TRUE(game.SpriteData().GetSprite(sprite.ID)) << sprite.Path;
    for (const ItemTypeRow& kind : game.ItemTypeData())
        EXPECT_TRUE(game.SpriteData().GetItem(kind.IconID)) << kind.ID;
    for (const KnapsackItemRow& pack : game.KnapsackItemData())
        EXPECT_TRUE(game.ItemTypeData().GetItem(pack.typeID) && game.SpriteData().GetItem(pack.icon)) << pack.id;
    for (const RewardItemRow& gift : game.RewardItemData())
        EXPECT_EQ(GameStart::PropIDsToKnapsackItemPacks(gift.propIDs).size(), gift.propIDs.size()) << gift.giftID;
    for (const LevelGiftRow& gift : game.ConfigDataService().Require<LevelGiftData>())
        EXPECT_TRUE(game.RewardItemData().GetItem(gift.GiftConfigure) && gift.level >= 5) << gift.level;

    for (const StorePackageRow& package : game.StorePackageData()) {
        SCOPED_TRACE(package.ID);
        // Compares addresses: if two packages shared a product id, the lookup would return the
        // same row for both and fail for one of them.
        EXPECT_EQ(Store().GetStorePackageItemForCommodityID(package.CommodityID), &package);
        EXPECT_TRUE(game.SpriteData().GetItem(package.Icon));
        const RewardItemRow* gift = game.RewardItemData().GetItem(package.GiftConfigureId);
        // Must be an ASSERT, since the lines below dereference the gift. It ends the test at the
        // first faulty package, which the trace above names.
        ASSERT_TRUE(gift && !gift->propIDs.empty());
        const auto packs = GameStart::PropIDsToKnapsackItemPacks(gift->propIDs);
        // A coin package is sold by its amount, so coins must come first in it; the others need a
        // name that has a text.
        if (package.Type == StorePackageRow::Coin)
            EXPECT_EQ(packs.front()->Kind(), KnapItemType::Coin);
        else
            EXPECT_NE(ViewModuleExtension::GetLocalText(package.Name), "");
        for (const KnapsackItemRow* pack : packs)
            EXPECT_TRUE(pack->Kind() != KnapItemType::InfiniteLife || pack->count % 60 == 0)
                << "the shop shows whole hours";
    }
}

} // namespace
} // namespace Tessel::Framework::MatchGame::test
