/*
 * Acts on the coin shop and the reward window through the running game's own views and buttons.
 * OpenShop has to come first, since the other shop steps reach the view through Shop, which
 * dereferences what it finds.
 */
#include "support/game/ShoppingTest.h"

#include "economy/shop/BankCoinView.h"
#include "economy/shop/StorePackageData.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "screens/reward/RewardGetCommonWindow.h"

namespace Tessel::Framework::MatchGame::test {

using namespace engine;

void ShoppingTest::OpenShop() {
    Game().OpenBankWindow("home");
    WaitUntil("the shop", [] { return Game().IsBankViewActivated(); });
    StepSeconds(1);
}

BankView& ShoppingTest::Shop() {
    return *Game().WindowService().WindowContainer()->Owner().GetInChildren<BankView>();
}

ShoppingTest::Texts ShoppingTest::ShopEntries() {
    Texts entries;
    // An entry without item data is either the coin video or the "more" entry.
    for (const auto& entry : Shop().WholeViews())
        entries.push_back(entry->ItemData()          ? std::to_string(entry->ItemData()->ID)
                          : entry.As<BankCoinView>() ? "video"
                                                     : "more");
    return entries;
}

void ShoppingTest::TapInShop(const std::string& entry) {
    const Texts entries = ShopEntries();
    // ShopEntries makes one text per view, so a text's position is also its view's. An unknown
    // entry gives the position past the end, and at() throws.
    const Object& view = Shop().WholeViews().at(std::ranges::find(entries, entry) - entries.begin())->Owner();
    StepSeconds(1);
    Shop().Owner().GetInChildren<ScrollView>()->CenterOn(view);
    for (const auto& button : view.GetAllInChildren<Button>())
        if (button->IsRunning())
            return Tap(button->Owner());
    throw Error("The entry {} has no button.", entry);
}

void ShoppingTest::CloseShop() {
    Tap(Shop().Owner().FindDescendant("Close"));
    WaitUntil("the shop to close", [] { return !Game().IsBankViewActivated(); });
}

ShoppingTest::Texts ShoppingTest::CollectRewards() {
    // Read before the tap, because the cells go away with the window.
    const Texts cells = RewardsShown();
    const auto window = Shown<RewardGetCommonWindow>();
    Tap(window->Owner().Find("Dimmer"));
    WaitUntil("the reward window to close", [&] { return !window; });
    return cells;
}

} // namespace Tessel::Framework::MatchGame::test
