/*
 * Shows one item of the offer by copying its view model into an icon, a count and a plus sign.
 */
#include "activities/offer/OnSaleItemView.h"

#include "activities/offer/OnSaleItemViewModel.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

ENGINE_COMPONENT(OnSaleItemView);

void OnSaleItemView::Describe(Fields& f) {
    f.Required("ItemIcon", ItemIcon);
    f.Required("ItemCount", ItemCount);
    f.Required("AddGo", AddGo);
}

void OnSaleItemView::OnBind() {
    auto& model = Model<OnSaleItemViewModel>();
    // Plain assignment is enough, as these model fields are const.
    ItemIcon->SetSprite(model.Icon);
    ItemCount->SetText(model.CountStr);
    AddGo->SetActive(model.AddGoEnable);
}

} // namespace Tessel::Framework::MatchGame
