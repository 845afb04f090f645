#pragma once

#include "shell/windows/MatchGameWindowBase.h"

namespace Tessel::Framework::MatchGame {

// The booster purchase window. It stays open after a purchase, and the board takes no input while it is there.
class ToolBuyWindow : public MatchGameWindowBase {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnBind() override;
    void OnShow() override;
    void OnHide() override;

    engine::Handle<engine::Text> tipText, titleText, promptText, buyText, priceText;
    engine::Handle<engine::Button> closeBtn, buyBtn;
    engine::Handle<engine::Image> toolImg;
};

} // namespace Tessel::Framework::MatchGame
