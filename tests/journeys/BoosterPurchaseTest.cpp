/*
 * Buys boosters with coins, from the level's panel and from the open board, and follows each
 * purchase through to the booster's use. The fixture's constructor launches the game, so every
 * test starts at home on level 21. The tests write coin amounts straight into the inventory,
 * chosen to fit the price, so that a wrong charge shows in the balance. Purchases are checked in
 * the inventory, in the rewards shown and in the events that the scripted host recorded.
 */
#include "board/play/Eliminate.h"
#include "board/play/EliminateInteraction.h"
#include "board/play/EliminateManager.h"
#include "economy/inventory/KnapsackItemMgr.h"
#include "engine/ui/Canvas.h"
#include "screens/boosters/ToolBuyWindow.h"
#include "support/board/BoardInput.h"
#include "support/board/DrawnLevel.h"
#include "support/game/ShoppingTest.h"

namespace Tessel::Framework::MatchGame::test {
namespace {

using namespace engine;
using namespace EliminateModule::test;
using enum KnapItemType;
using EliminateModule::PropType;

class BoosterPurchaseTest : public ShoppingTest {
protected:
    BoosterPurchaseTest() {
        LaunchAtHome(21, [](auto&) { InstallCampaign(DrawLevel(RandomBoard()), 22); });
    }
    static bool IsBoardOpen() { return Eliminate::instance().Manager()->Interaction().IsOpen(); }
    static KnapsackItemMgr& Inventory() { return Game().KnapsackService(); }
};

TEST_F(BoosterPurchaseTest, AnEmptyBoosterOnThePanelSellsThreeAndOneIsTakenAlong) {
    // One coin short of the 1200 that three lines cost, so Buy leads to the shop and charges
    // nothing.
    Inventory().SetItemCount(Coin, 1199);
    TapLevel(21);
    WaitForWindow("LevelWindow");
    Tap("Line");
    WaitFor<ToolBuyWindow>();
    Tap("Buy");
    WaitUntil("the shop", [] { return Game().IsBankViewActivated(); });
    EXPECT_EQ(Coins(), 1199);
    host->video = ScriptedHost::Video::None;
    CloseShop();

    // Enough for two purchases, so a second click that went through would really be charged and
    // bring the balance to 0.
    Inventory().SetItemCount(Coin, 2400);
    EXPECT_EQ(TextOf("Coins"), "2400");
    // The point is taken once and tapped twice in a row, without looking for the button again
    // between the taps.
    const Vec2 buy = Canvas::ScreenCenterOf(*Find("Buy"));
    engine::test::Tap(buy);
    engine::test::Tap(buy);
    EXPECT_EQ(CollectRewards(), Texts{"line 3"});
    EXPECT_EQ(Coins(), 1200) << "a double click pays once";
    Tap("Buy");
    CollectRewards();
    EXPECT_EQ(Coins(), 0);

    CloseFrontWindow();
    EXPECT_EQ(host->EventsOf("shopexit").back(), R"({"event_page":"propup","event_gotopage":"home","model":"-1"})");
    // Two purchases of three. One is taken into the level, which leaves the 5 checked at the end.
    EXPECT_EQ(TextOf("Line/NumText"), "6");
    Tap("Line");
    Tap("Play");
    WaitForBoard();
    StepSeconds(1); // it is taken as the board places it, after the opening prompt (this level has no tutorial)
    EXPECT_EQ(Inventory().GetItemCount(PreHor), 5);
}

TEST_F(BoosterPurchaseTest, AHammerIsBoughtInALevelAndUsed) {
    // Exactly the price of three hammers, the u_coin_used that is reported below.
    Inventory().SetItemCount(Coin, 1800);
    EnterLevel(21);
    WaitUntil("the board to take input", IsBoardOpen);
    TapBooster(PropType::Hammer);
    WaitFor<ToolBuyWindow>();
    // The board must not take moves behind the window, and must open again once it is closed.
    EXPECT_FALSE(IsBoardOpen());
    Tap("Buy");
    EXPECT_EQ(CollectRewards(), Texts{"hammer 3"});
    EXPECT_EQ(host->TimesCounted("2_hammergame_item_iap_pay"), 1);
    EXPECT_TRUE(host->statistics.back().ends_with("u_coin_used=1800\r\nu_props_name=hammer"));
    CloseFrontWindow();
    EXPECT_TRUE(IsBoardOpen());

    TapBooster(PropType::Hammer);
    StepSeconds(0.5f);
    TapCell({4, 4});
    // One of the three bought is used up by the strike, not by choosing the booster.
    WaitUntil("the hammer to strike", [] { return Inventory().GetItemCount(InHammer) == 2; }, 5);
}

TEST_F(BoosterPurchaseTest, TheHandIsNotForSale) {
    // The call opens nothing, so the home screen stays in front.
    Game().OpenToolBuyWindow(PropType::Hand, "level");
    EXPECT_EQ(FrontWindow(), "MainMenuWindow");
}

} // namespace
} // namespace Tessel::Framework::MatchGame::test
