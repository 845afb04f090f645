/*
 * Ties the rating window's three texts and two buttons to EnjoyViewModel, which holds all the
 * behaviour.
 */
#include "activities/rating/EnjoyWindow.h"

#include "activities/rating/EnjoyViewModel.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

ENGINE_COMPONENT(EnjoyWindow);

void EnjoyWindow::Describe(Fields& f) {
    PromotionWindow::Describe(f);
    f.Required("tipText", tipText);
    f.Required("promptText", promptText);
    f.Required("rateText", rateText);
    f.Required("closeBtn", closeBtn);
    f.Required("highBtn", highBtn);
}

void EnjoyWindow::OnBind() {
    PromotionWindow::OnBind();
    auto& model = Model<EnjoyViewModel>();
    BindText(tipText, model.TipText);
    BindText(promptText, model.PromptText);
    BindText(rateText, model.RateText);
    Bind(closeBtn, model.CloseCommand);
    // This is the agreeing answer: it sets the mark and goes to the store, while closeBtn only
    // tracks and dismisses.
    Bind(highBtn, model.GoodCommand);
}

} // namespace Tessel::Framework::MatchGame
