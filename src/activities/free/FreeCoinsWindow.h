#pragma once

#include "activities/common/PromotionWindow.h"

namespace Tessel::Framework::MatchGame {

// The pop-up that follows a visit to the shop in which nothing was bought.
class FreeCoinsWindow : public PromotionWindow {
public:
    void Describe(engine::Fields& f) override;

private:
    void OnBind() override;

    engine::Handle<engine::Text> titleText, targetText, claimText, coinsText;
    engine::Handle<engine::Button> claimButton, closeButton;
};

} // namespace Tessel::Framework::MatchGame
