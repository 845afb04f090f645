#pragma once

#include "activities/common/WidgetTypes.h"
#include "engine/mvvm/View.h"

namespace Tessel::Framework::MatchGame {

// One item of the offer window, with the plus sign that leads to the next.
class OnSaleItemView : public engine::View {
public:
    void Describe(engine::Fields& f) override;

private:
    void OnBind() override;

    engine::Handle<engine::Image> ItemIcon;
    engine::Handle<engine::Text> ItemCount;
    engine::Handle<engine::Object> AddGo;
};

} // namespace Tessel::Framework::MatchGame
