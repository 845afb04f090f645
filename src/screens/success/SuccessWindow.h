#pragma once

#include "screens/success/SuccessViewModel.h"
#include "shell/windows/MatchGameWindowBase.h"

namespace Tessel::Framework::MatchGame {

// The level won window. It is hidden, not dismissed, and filled anew for each win.
class SuccessWindow : public MatchGameWindowBase {
public:
    void Describe(engine::Fields& fields) override;
    SuccessViewModel& ViewModel() const { return Model<SuccessViewModel>(); }

private:
    void OnBind() override;
    void OnShow() override;

    engine::Handle<engine::Text> scoreText, continueText, titleText;
    engine::Handle<engine::Button> closeButton, continueButton;
    SuccessViewModel::StarEffects starCollectEffects;
    engine::Handle<engine::Object> targetCollectDisplayRoot;
};

} // namespace Tessel::Framework::MatchGame
