/*
 * Connects the widgets of the progress window to StarBoxViewModel: texts and the slider follow its
 * properties, and the two buttons run its commands. Both methods call their PromotionWindow
 * counterpart first.
 */
#include "activities/starbox/StarBoxWindow.h"

#include "activities/starbox/StarBoxViewModel.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

ENGINE_COMPONENT(StarBoxWindow);

void StarBoxWindow::Describe(Fields& f) {
    PromotionWindow::Describe(f);
    f.Required("titleText", titleText);
    f.Required("continueBtnText", continueBtnText);
    f.Required("targetText", targetText);
    f.Required("processText", processText);
    f.Required("slider", slider);
    f.Required("continueBtn", continueBtn);
    f.Required("closeBtn", closeBtn);
}

void StarBoxWindow::OnBind() {
    PromotionWindow::OnBind();
    auto& model = Model<StarBoxViewModel>();
    BindText(titleText, model.TitleText);
    BindText(continueBtnText, model.ContinueBtnText);
    BindText(targetText, model.TargetText);
    BindText(processText, model.ProcessText);
    // The slider takes its value through a callback, which passes on the share from 0 to 1.
    Bind(model.Process, [this](float value) { slider->SetValue(value); });
    Bind(continueBtn, model.ContinueCommand);
    Bind(closeBtn, model.CloseCommand);
}

} // namespace Tessel::Framework::MatchGame
