#pragma once

#include "activities/common/PromotionWindow.h"

namespace Tessel::Framework::MatchGame {

// What a tap on the star box shows until the box is full.
class StarBoxWindow : public PromotionWindow {
public:
    void Describe(engine::Fields& f) override;

private:
    void OnBind() override;

    engine::Handle<engine::Text> titleText, continueBtnText, targetText, processText;
    engine::Handle<EliminateModule::EliminateSlider> slider;
    engine::Handle<engine::Button> continueBtn, closeBtn;
};

} // namespace Tessel::Framework::MatchGame
