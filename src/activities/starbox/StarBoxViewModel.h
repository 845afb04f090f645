#pragma once

#include "activities/common/PromotionViewModel.h"

namespace Tessel::Framework::MatchGame {

// Tells how many stars the box needs, and offers to play for them.
class StarBoxViewModel : public PromotionViewModel {
public:
    void OnShow() override;

    TextProperty TitleText, TargetText, ContinueBtnText, ProcessText;
    engine::Property<float> Process;
    ClickCommand ContinueCommand{[this] { OnContinue(); }};
    ClickCommand CloseCommand{[this] { OnClose(); }};

private:
    void OnContinue();
    void OnClose();
};

} // namespace Tessel::Framework::MatchGame
