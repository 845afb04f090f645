#pragma once

#include "activities/common/PromotionWindow.h"

namespace Tessel::Framework::MatchGame {

class RushLevelObject;

// The window of the winning streak, with a row for each rush level from 1 upwards.
class RushIntroduceWindow : public PromotionWindow {
public:
    void Describe(engine::Fields& f) override;

private:
    void OnBind() override;
    void OnShow() override;

    engine::Handle<engine::Button> closeBtn, continueBtn;
    engine::Handle<engine::Text> titleText, countDownText, descriptionText, continueBtnText;
    engine::Handle<EliminateModule::EliminateSlider> slider;
    std::vector<engine::Handle<RushLevelObject>> rushLevelObjects;
};

} // namespace Tessel::Framework::MatchGame
