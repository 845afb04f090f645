/*
 * Connects the scene objects of the won-level window to its view-model. OnBind hands over the star
 * effects and target rows and binds the texts, buttons and hide request; OnShow then has the model
 * fill them. Binding must therefore come before the first showing, or the model would have no
 * effects or rows to switch.
 */
#include "screens/success/SuccessWindow.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/audio/AudioServiceExtension.h"

namespace Tessel::Framework::MatchGame {

ENGINE_COMPONENT(SuccessWindow);

void SuccessWindow::Describe(engine::Fields& fields) {
    MatchGameWindowBase::Describe(fields);
    fields.Required("scoreText", scoreText);
    fields.Required("continueText", continueText);
    fields.Required("titleText", titleText);
    fields.Required("closeButton", closeButton);
    fields.Required("continueButton", continueButton);
    fields.Required("starCollectEffects", starCollectEffects);
    fields.Required("targetCollectDisplayRoot", targetCollectDisplayRoot);
}

void SuccessWindow::OnBind() {
    SuccessViewModel& model = ViewModel();
    model.SetStarCollectEffects(starCollectEffects);
    model.SetTargetInfos(targetCollectDisplayRoot->GetAllInChildren<TargetCollectDisplay>());
    BindText(scoreText, model.ScoreText);
    BindText(titleText, model.TitleText);
    BindText(continueText, model.ContinueText);
    // Both buttons share one command, so when the model disables it after the first tap, the other
    // button is blocked too.
    Bind(continueButton, model.CloseCommand);
    Bind(closeButton, model.CloseCommand);
    BindHide(model.HideRequest);
}

void SuccessWindow::OnShow() {
    AudioServiceExtension::PlayPopup();
    ViewModel().OnShow();
}

} // namespace Tessel::Framework::MatchGame
