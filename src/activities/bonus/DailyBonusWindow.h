#pragma once

#include "activities/common/PromotionWindow.h"

namespace Tessel::Framework::MatchGame {

class DailyBonusItemView;

// The seven-day window. Its template makes it a pop-up, which goes when the reward window covers it.
class DailyBonusWindow : public PromotionWindow {
public:
    void Describe(engine::Fields& f) override;

private:
    void OnBind() override;
    void OnCreate(const engine::Bundle& bundle) override;

    engine::Handle<engine::Object> ShowEffectGo;
    engine::Handle<engine::Button> claimBtn, makeItDouble;
    engine::Handle<engine::Text> titleText, claimText, claimx2Text;
    std::vector<engine::Handle<DailyBonusItemView>> dailyBonusItemViews;
};

} // namespace Tessel::Framework::MatchGame
