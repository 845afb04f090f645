#pragma once

#include "activities/common/PromotionViewModel.h"

namespace Tessel::Framework::MatchGame {

// Tells how many stars the box needs, and offers to play for them.
class StarBoxViewModel : public PromotionViewModel {
public:
    void OnShow() override;

    TextProperty TitleText, TargetText, ContinueBtnText, ProcessText;
    engine::Property<float> Process;
    engine::Command ContinueCommand = ClickCommand([this] { OnContinue(); });
    engine::Command CloseCommand = ClickCommand([this] { OnClose(); });

private:
    void OnContinue();
    void OnClose();
};

} // namespace Tessel::Framework::MatchGame
