/*
 * Connects the free coins pop-up's four texts and two buttons to its view-model. Describe
 * registers the handles under their field names, and OnBind uses them.
 */
#include "activities/free/FreeCoinsWindow.h"

#include "activities/free/FreeCoinsViewModel.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

ENGINE_COMPONENT(FreeCoinsWindow);

void FreeCoinsWindow::Describe(Fields& f) {
    PromotionWindow::Describe(f);
    f.Required("titleText", titleText);
    f.Required("targetText", targetText);
    f.Required("claimText", claimText);
    f.Required("coinsText", coinsText);
    f.Required("claimButton", claimButton);
    f.Required("closeButton", closeButton);
}

void FreeCoinsWindow::OnBind() {
    PromotionWindow::OnBind();
    auto& model = Model<FreeCoinsViewModel>();
    BindText(titleText, model.TitleText);
    BindText(targetText, model.TargetText);
    BindText(claimText, model.ClaimText);
    BindText(coinsText, model.CoinsText);
    // The button isn't tied to whether a video is available; the command itself does nothing when
    // there is none.
    Bind(claimButton, model.ClaimCommand);
    Bind(closeButton, model.CloseCommand);
}

} // namespace Tessel::Framework::MatchGame
