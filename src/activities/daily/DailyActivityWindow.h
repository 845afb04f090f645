#pragma once

#include "activities/common/PromotionWindow.h"

namespace Tessel::Framework::MatchGame {

// The window of the daily activities. It is kept, and shown again for whichever is asked for.
class DailyActivityWindow : public PromotionWindow {
public:
    void Describe(engine::Fields& f) override;

private:
    void OnBind() override;

    engine::Handle<engine::Image> activityBG, activityIcon, targetIcon;
    engine::Handle<engine::Text> activityTitle, activityDesc, sliderText, rewardCountText, rewardCountText2,
        countdownHours, getButtonText;
    engine::Handle<EliminateModule::EliminateSlider> slider;
    engine::Handle<engine::Button> closeButton, getButton;
    engine::Handle<engine::Object> numberGo, numberWithIconGo;
};

} // namespace Tessel::Framework::MatchGame
