/*
 * Connects the pause view model to the widgets. OnBind prepares the model and hands it the target
 * rows, which OnShow then has it fill, so binding has to come before showing. Button presses go to
 * the model's commands, and its dismiss request closes the window. Hiding releases the board
 * whichever way the window ends.
 */
#include "screens/pause/PauseWindow.h"

#include "activities/rush/RushTips.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/audio/AudioServiceExtension.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

ENGINE_COMPONENT(PauseWindow);

void PauseWindow::Describe(Fields& fields) {
    MatchGameWindowBase::Describe(fields);
    fields.Required("tipText", tipText);
    fields.Required("targetText", targetText);
    fields.Required("closeBtn", closeBtn);
    fields.Required("retryBtn", retryBtn);
    fields.Required("retryCost", retryCost);
    fields.Required("continueBtn", continueBtn);
    fields.Required("RushFailureTipsGo", RushFailureTipsGo);
    fields.Required("rushFailureTips", rushFailureTips);
    fields.Required("targetCollectDisplayRoot", targetCollectDisplayRoot);
}

void PauseWindow::OnBind() {
    PauseViewModel& model = ViewModel();
    // Has to come before the texts are set below: the tip and both button labels are copied once,
    // so a later change of those properties would not show.
    model.Init();
    model.SetRushTips(rushFailureTips);
    model.SetTargetCollectDisplays(targetCollectDisplayRoot->GetAllInChildren<TargetCollectDisplay>());

    tipText->SetText(model.TipText);
    // Both buttons need a child called "Text" with a Text component, as the result is used without
    // a check.
    retryBtn->Owner().Find("Text")->Get<Text>()->SetText(model.RetryText);
    continueBtn->Owner().Find("Text")->Get<Text>()->SetText(model.ContinueText);
    BindText(targetText, model.TargetText);
    BindActive(retryCost, model.RetryCostsLife);
    // Init sets this to false, so the warning stays hidden until the model asks for it.
    BindActive(RushFailureTipsGo, model.RushTipsEnable);
    Bind(closeBtn, model.CloseCommand);
    Bind(retryBtn, model.RetryCommand);
    Bind(continueBtn, model.ContinueCommand);
    BindDismiss(model.DismissRequest);
}

void PauseWindow::OnShow() {
    AudioServiceExtension::PlayPopup();
    ViewModel().OnShow();
}

// The board plays on behind the window, and a win or a loss dismisses it without any button.
void PauseWindow::OnHide() {
    ViewModel().ReleaseBoard();
}

} // namespace Tessel::Framework::MatchGame
