#pragma once

#include "activities/common/PromotionWindow.h"

namespace Tessel::Framework::MatchGame {

// The pop-up between a won level and the map.
class FreeGiftsWindow : public PromotionWindow {
public:
    void Describe(engine::Fields& f) override;

private:
    void OnBind() override;

    engine::Handle<engine::Text> titleText, targetText, buttonText, coinsText;
    engine::Handle<engine::Button> claimButton, closeButton;
};

} // namespace Tessel::Framework::MatchGame
