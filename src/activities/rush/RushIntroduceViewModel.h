#pragma once

#include "activities/common/PromotionViewModel.h"

namespace Tessel::Framework::MatchGame {

// Introduces the winning streak. Showing it starts a run that was waiting.
class RushIntroduceViewModel : public PromotionViewModel {
public:
    // Both callbacks run as the button is pressed, the first also for the close button.
    RushIntroduceViewModel(Action onWindowHide, Action onContinueClick)
        : onWindowHide(std::move(onWindowHide)), onContinueClick(std::move(onContinueClick)) {}
    void OnShow() override;
    void OnHide() override;

    TextProperty TitleText, CountdownText, DescriptionText, ContinueBtnText;
    engine::Property<float> Process;
    ClickCommand CloseCommand{[this] { Leave(); }};
    ClickCommand ContinueCommand{[this] {
        Leave();
        RunOnce(onContinueClick);
    }};

private:
    void Leave();

    Action onWindowHide;
    Action onContinueClick;
};

} // namespace Tessel::Framework::MatchGame
