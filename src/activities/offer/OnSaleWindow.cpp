/*
 * Connects the offer window's widgets to OnSaleWindowViewModel. The texts, the icon and the two
 * buttons are bound one to one, while the list of items is spread over a fixed set of item views
 * from the template. The window decides nothing itself: closing and buying are commands of the
 * model.
 */
#include "activities/offer/OnSaleWindow.h"

#include "activities/offer/OnSaleItemView.h"
#include "activities/offer/OnSaleWindowViewModel.h"
#include "engine/core/Log.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

ENGINE_COMPONENT(OnSaleWindow);

void OnSaleWindow::Describe(Fields& f) {
    PromotionWindow::Describe(f);
    f.Required("closeBtn", closeBtn);
    f.Required("claimBtn", claimBtn);
    f.Required("Title", Title);
    f.Required("Price_Orgin", Price_Orgin);
    f.Required("Price_Current", Price_Current);
    f.Required("BuyPriceText", BuyPriceText);
    f.Required("DiscountText", DiscountText);
    f.Required("OffText", OffText);
    f.Required("Icon_", Icon_);
    f.Required("OnSaleItemViews", OnSaleItemViews);
}

void OnSaleWindow::OnBind() {
    PromotionWindow::OnBind();
    auto& model = Model<OnSaleWindowViewModel>();
    BindList(model.OnSaleItemViewModels, [this](int index, const std::shared_ptr<OnSaleItemViewModel>& item) {
        // Items beyond the last view are dropped: with three views, a fourth item at index 3 is
        // not shown.
        if (index < std::ssize(OnSaleItemViews)) {
            OnSaleItemViews[index]->SetDataContext(item);
            // Only views that receive an item are switched on here; the rest keep the state they
            // had.
            OnSaleItemViews[index]->Owner().SetActive(true);
        }
    });
    Bind(closeBtn, model.CloseCommand);
    Bind(claimBtn, model.ClaimCommand);
    BindSprite(Icon_, model.PackageIcon);
    BindText(Title, model.Title);
    BindText(Price_Orgin, model.Price_Orgin);
    BindText(Price_Current, model.Price_Current);
    BindText(BuyPriceText, model.BuyPriceText);
    BindText(DiscountText, model.DiscountText);
    BindText(OffText, model.OffText);
}

void OnSaleWindow::OnCreate(const Bundle& bundle) {
    PromotionWindow::OnCreate(bundle);
    Log::Info("DBW oncreate successed");
}

} // namespace Tessel::Framework::MatchGame
