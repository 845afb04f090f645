/*
 * Connects the four template widgets to the texts and commands of CollectionGuideViewModel.
 */
#include "activities/collection/CollectionGuideWindow.h"

#include "activities/collection/CollectionGuideViewModel.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

ENGINE_COMPONENT(CollectionGuideWindow);

void CollectionGuideWindow::Describe(Fields& f) {
    PromotionWindow::Describe(f);
    f.Required("closeButton", closeButton);
    f.Required("continueButton", continueButton);
    f.Required("titleText", titleText);
    f.Required("targetText", targetText);
}

void CollectionGuideWindow::OnBind() {
    // The base binds HideRequest, which both buttons raise; without this call a click would reach
    // the view-model but not hide the window.
    PromotionWindow::OnBind();
    auto& model = Model<CollectionGuideViewModel>();
    BindText(titleText, model.TitleText);
    BindText(targetText, model.TargetText);
    Bind(closeButton, model.CloseCommand);
    Bind(continueButton, model.ContinueCommand);
}

} // namespace Tessel::Framework::MatchGame
