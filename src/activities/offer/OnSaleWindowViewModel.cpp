/*
 * Prepares the offered package for display and carries its purchase through. Init reads the row
 * and builds the items, and OnShow adds the price texts and starts listening to the store. Buy
 * only sends the request; the answer comes back through OnBuyDone, which asks for the dismissal,
 * and OnDismiss ends the subscription.
 */
#include "activities/offer/OnSaleWindowViewModel.h"

#include "activities/common/ActivityTools.h"
#include "economy/shop/InAppPurchaseService.h"
#include "economy/shop/StorePackageData.h"
#include "economy/tracking/SDKServiceExtension.h"
#include "engine/core/Log.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

using namespace ActivityTools;

void OnSaleWindowViewModel::Init(const Bundle& bundle) {
    // The row must not be null: it is dereferenced at once and again by the later methods.
    storePackItem = bundle.Get<const StorePackageRow*>("Data");
    const auto packs = PacksOfGift(storePackItem->GiftConfigureId);
    // Every item but the last gets a plus sign: three packs give plus, plus, none.
    for (std::size_t i = 0; i < packs.size(); ++i)
        OnSaleItemViewModels.Add(std::make_shared<OnSaleItemViewModel>(*packs[i], i + 1 < packs.size()));
    PackageIcon = SpriteOf(storePackItem->Icon);
    Price_Orgin = "$ " + FloatText(storePackItem->PriceOrgin);
    Price_Current = storePackItem->PriceText();
    Title = LocalText(storePackItem->Name);
}

void OnSaleWindowViewModel::OnShow() {
    TrackCounter(storePackItem->AdjustIDOpen);
    BuyPriceText = storePackItem->PriceText();
    DiscountText = Format("{}%", Discount(*storePackItem));
    OffText = LocalText(30014);
    Game().IAPService().OnBuyDone().Subscribe(this, &OnSaleWindowViewModel::OnBuyDone);
}

void OnSaleWindowViewModel::OnDismiss() {
    RunOnce(onWindowHideOnce);
    Game().IAPService().OnBuyDone().Unsubscribe(this);
    SDKServiceExtension::TrackShopExit(Game().SDKService(), "onsale", "home");
    TrackLeftForHome(Constant::ActivityId::OnSale);
}

int OnSaleWindowViewModel::Discount(const StorePackageRow& package) {
    // Avoids dividing by zero when a package has no original price; it then reads as 0% off.
    if (package.PriceOrgin <= 0)
        return 0;
    // A price of 7 against 8 gives 12.5, which rounds to 12 in the default rounding mode.
    return static_cast<int>(std::nearbyint(100 * (1 - package.PricePresent / package.PriceOrgin)));
}

void OnSaleWindowViewModel::Buy() {
    Game().IAPService().Buy(storePackItem->CommodityID);
}

void OnSaleWindowViewModel::OnBuyDone(const PurchaseDetails* details) {
    // Null details, or an unknown SKU, only skip the log line; the window still closes.
    if (const auto* package = details ? Game().IAPService().GetStorePackageItemForCommodityID(details->SkuId) : nullptr)
        Log::Info("StorePacakage done  {}", package->GiftConfigureId);
    SDKServiceExtension::TrackShopPurchase(Game().SDKService(), "new_user_gift", details);
    DismissRequest.Raise();
}

} // namespace Tessel::Framework::MatchGame
