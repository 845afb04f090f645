// The steps of a player in the coin shop and in front of the reward window.
#pragma once

#include "economy/shop/BankView.h"
#include "support/game/GameTest.h"

namespace Tessel::Framework::MatchGame::test {

class ShoppingTest : public GameTest {
protected:
    using Texts = ScriptedHost::Texts;

    // Until its entries have appeared.
    static void OpenShop();
    static BankView& Shop();
    // The shop's list from the top: package ids, "video" and "more".
    static Texts ShopEntries();
    // Scrolls to one of those entries and taps its button.
    void TapInShop(const std::string& entry);
    void CloseShop();

    // Waits for the reward window and reads its cells, each as "sprite count".
    static Texts RewardsShown();
    // The same, and then taps it away.
    Texts CollectRewards();
};

} // namespace Tessel::Framework::MatchGame::test
