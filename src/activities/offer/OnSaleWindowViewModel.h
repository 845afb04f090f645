#pragma once

#include "activities/common/PromotionViewModel.h"
#include "activities/offer/OnSaleItemViewModel.h"
#include "engine/mvvm/ObservableList.h"

#include <memory>

namespace Tessel::Framework::MatchGame {

struct PurchaseDetails;
struct StorePackageRow;

// The package on offer, with its contents and its discount. Any answer of the store closes the window; the purchase
// service does the granting.
class OnSaleWindowViewModel : public PromotionViewModel {
public:
    explicit OnSaleWindowViewModel(Action onWindowHideOnce) : onWindowHideOnce(std::move(onWindowHideOnce)) {}
    // Takes the package row as "Data".
    void Init(const engine::Bundle& bundle) override;
    void OnShow() override;
    void OnDismiss() override;

    // In whole percent, halves to the even neighbour.
    static int Discount(const StorePackageRow& package);

    engine::ObservableList<std::shared_ptr<OnSaleItemViewModel>> OnSaleItemViewModels;
    engine::Property<engine::Sprite> PackageIcon;
    TextProperty Title, Price_Orgin, Price_Current, BuyPriceText, DiscountText, OffText;
    ClickCommand CloseCommand{DismissRequest};
    ClickCommand ClaimCommand{[this] { Buy(); }};

private:
    void Buy();
    void OnBuyDone(const PurchaseDetails* details);

    const StorePackageRow* storePackItem = nullptr;
    Action onWindowHideOnce;
};

} // namespace Tessel::Framework::MatchGame
