/*
 * Plays a game of six levels with the SDK turned off, then tries to buy in the shop and checks
 * that no coins arrive and the host was never called.
 */
#include "support/game/ShoppingTest.h"

namespace Tessel::Framework::MatchGame::test {
namespace {

using namespace engine;

using WithoutSdkTest = ShoppingTest;

TEST_F(WithoutSdkTest, TheGamePlaysToItsEndAndSellsNothing) {
    settings.insert(settings.end(), {"UseSDK=false", "MaxLevel=6"});
    Launch();
    for (int level = 1; level <= 6; ++level) {
        // Levels 2 to 5 follow when the success window closes, but the last is entered from the
        // home screen.
        if (level == 6) {
            GoHome();
            EnterLevel(6);
        }
        WaitUntil("the level", [&] { return Game().PlayingLevel() == level; });
        WaitForBoard();
        WinLevel();
        WaitForWindow("SuccessWindow");
        CloseFrontWindow();
    }
    GoHome();

    const int coins = Coins();
    OpenShop();
    TapInShop("more");
    EXPECT_EQ(std::ranges::count(ShopEntries(), "video"), 0);
    TapInShop("10001");
    CloseShop();
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(FrontWindow(), "MainMenuWindow");
    EXPECT_EQ(host->calls, Texts{});
}

} // namespace
} // namespace Tessel::Framework::MatchGame::test
