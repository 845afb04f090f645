/*
 * Declares the window that shows a PauseViewModel and lets the board go when it is hidden.
 */
#pragma once

#include "screens/pause/PauseViewModel.h"
#include "shell/windows/MatchGameWindowBase.h"

namespace Tessel::Framework::MatchGame {

// The pause window. A new one is made for each pause.
class PauseWindow : public MatchGameWindowBase {
public:
    void Describe(engine::Fields& fields) override;
    // The window has to be opened with a PauseViewModel as its model.
    PauseViewModel& ViewModel() const { return Model<PauseViewModel>(); }

private:
    void OnBind() override;
    void OnShow() override;
    void OnHide() override;

    engine::Handle<engine::Text> tipText, targetText;
    engine::Handle<engine::Button> closeBtn, retryBtn, continueBtn;
    // Plain objects, because they are only switched on and off.
    engine::Handle<engine::Object> retryCost, RushFailureTipsGo;
    engine::Handle<RushFailureTips> rushFailureTips;
    engine::Handle<engine::Object> targetCollectDisplayRoot;
};

} // namespace Tessel::Framework::MatchGame
