/*
 * Looks an item kind up in a fixed price list, fills the texts and the price from its entry, and
 * carries out the purchase. The constructor refuses a kind without an entry, so `Buy` can count on
 * a price. `Buy` either opens the bank window or takes the coins, reports them, adds the items and
 * then updates the windows.
 */
#include "screens/boosters/ToolBuyViewModel.h"

#include "economy/inventory/KnapsackItemData.h"
#include "economy/inventory/KnapsackItemMgr.h"
#include "economy/sdk/SDKService.h"
#include "economy/tracking/OrvelSatisticUtil.h"
#include "engine/core/Error.h"
#include "shell/GameStart.h"
#include "shell/language/ViewModuleExtension.h"

#include <algorithm>

using namespace engine;

namespace Tessel::Framework::MatchGame {

using ViewModuleExtension::GetLocalText;

namespace {

// The texts are ids for `GetLocalText`. `coins` pays for a whole batch of `Quantity`, not for one
// piece.
struct Offer {
    KnapItemType kind;
    int nameText, promptText, coins;
};

constexpr Offer PriceList[] = {
    {KnapItemType::PreBomb, 24, 25, 1200}, {KnapItemType::PreHor, 26, 27, 1200},
    {KnapItemType::PreSame, 28, 29, 1200}, {KnapItemType::InHammer, 30, 31, 1800},
    {KnapItemType::InCross, 34, 35, 2100},
};

// Null for a kind without an offer; otherwise it points into the constant list, so it stays valid.
const Offer* FindOffer(KnapItemType kind) {
    const Offer* found = std::ranges::find(PriceList, kind, &Offer::kind);
    return found == std::end(PriceList) ? nullptr : found;
}

} // namespace

bool ToolBuyViewModel::IsOnSale(KnapItemType kind) {
    return FindOffer(kind) != nullptr;
}

ToolBuyViewModel::ToolBuyViewModel(KnapItemType kind, std::string enterPoint)
    : PreToolType(kind), EnterPoint(std::move(enterPoint)) {
    const Offer* offer = FindOffer(kind);
    if (!offer)
        throw Error("Item kind {} is not sold for coins", static_cast<int>(kind));
    TitleText = GetLocalText(51);
    BuyText = GetLocalText(52);
    TipText = GetLocalText(offer->nameText);
    PromptText = GetLocalText(offer->promptText);
    CoinNum = offer->coins;
}

void ToolBuyViewModel::OnShow() const {
    GameStart::Instance().TrackShopEnter(EnterPoint, "propup");
}

void ToolBuyViewModel::OnHide() const {
    GameStart::Instance().TrackShopExit("propup", EnterPoint);
}

void ToolBuyViewModel::Buy() {
    GameStart& game = GameStart::Instance();
    KnapsackItemMgr& inventory = game.KnapsackService();
    // The exact price is enough: 2100 coins buy a batch of `InCross`, while 2099 open the bank and
    // leave the inventory as it is.
    if (inventory.GetItemCount(KnapItemType::Coin) < CoinNum)
        return game.OpenBankWindow("propup");

    const ResChangedData context{.EventPage = "propup", .ResSource = "ToolShop"};
    // The coins leave before the goods arrive, both under one context: for `InHammer` that is
    // -1800 and then +3.
    inventory.ChangeItemCount(KnapItemType::Coin, -CoinNum, context);
    ReportCoinUsed();
    inventory.ChangeItemCount(PreToolType, Quantity, context);
    const KnapsackItemRow bought = KnapsackItemRow::Of(PreToolType, Quantity);
    game.OpenRewardGetCommonWindow(std::vector{&bought}, false);
    game.ReFreshLevelWindow();
    game.InitGameBuiltInTools();
}

void ToolBuyViewModel::ReportCoinUsed() const {
    // The `Pre` kinds go unreported. That leaves two kinds, so the choice of name below may take
    // whatever isn't `InCross` for the hammer.
    if (PreToolType != KnapItemType::InCross && PreToolType != KnapItemType::InHammer)
        return;
    GameStart::Instance().SDKService().TrackBuiltInToolBuy(PreToolType);
    OrvelSatisticUtil::ReportCoinUsed(PreToolType == KnapItemType::InCross ? "cross" : "hammer", CoinNum);
}

} // namespace Tessel::Framework::MatchGame
