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

    // Reads the reward window as RewardsShown does, and then taps it away.
    Texts CollectRewards();
};

} // namespace Tessel::Framework::MatchGame::test
