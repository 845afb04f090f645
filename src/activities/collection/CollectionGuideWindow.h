#pragma once

#include "activities/common/PromotionWindow.h"

namespace Tessel::Framework::MatchGame {

// The help behind the collection window's question mark.
class CollectionGuideWindow : public PromotionWindow {
public:
    void Describe(engine::Fields& f) override;

private:
    void OnBind() override;

    engine::Handle<engine::Button> closeButton, continueButton;
    engine::Handle<engine::Text> titleText, targetText;
};

} // namespace Tessel::Framework::MatchGame
