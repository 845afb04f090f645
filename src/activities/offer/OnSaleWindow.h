/*
 * Declares the offer window, whose widgets are handles filled by name in Describe.
 */
#pragma once

#include "activities/common/PromotionWindow.h"

namespace Tessel::Framework::MatchGame {

class OnSaleItemView;

// The window of the limited-time offer.
class OnSaleWindow : public PromotionWindow {
public:
    void Describe(engine::Fields& f) override;

private:
    void OnBind() override;
    void OnCreate(const engine::Bundle& bundle) override;

    engine::Handle<engine::Button> closeBtn, claimBtn;
    engine::Handle<engine::Text> Title, Price_Orgin, Price_Current, BuyPriceText, DiscountText, OffText;
    engine::Handle<engine::Image> Icon_;
    // In display order: the view at index i shows the model's item i. Its size limits how many
    // items can be seen.
    std::vector<engine::Handle<OnSaleItemView>> OnSaleItemViews;
};

} // namespace Tessel::Framework::MatchGame
