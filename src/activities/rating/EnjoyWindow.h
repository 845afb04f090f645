#pragma once

#include "activities/common/PromotionWindow.h"

namespace Tessel::Framework::MatchGame {

// The request for a rating, shown over the level-won window.
class EnjoyWindow : public PromotionWindow {
public:
    void Describe(engine::Fields& f) override;

private:
    void OnBind() override;

    engine::Handle<engine::Text> tipText, promptText, rateText;
    engine::Handle<engine::Button> closeBtn, highBtn;
};

} // namespace Tessel::Framework::MatchGame
