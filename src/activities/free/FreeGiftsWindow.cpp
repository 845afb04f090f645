/*
 * Connects the free gift pop-up's widgets to its view-model, with the handles registered in
 * Describe and used in OnBind.
 */
#include "activities/free/FreeGiftsWindow.h"

#include "activities/free/FreeGiftsViewModel.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

ENGINE_COMPONENT(FreeGiftsWindow);

void FreeGiftsWindow::Describe(Fields& f) {
    PromotionWindow::Describe(f);
    f.Required("titleText", titleText);
    f.Required("targetText", targetText);
    f.Required("buttonText", buttonText);
    f.Required("coinsText", coinsText);
    f.Required("claimButton", claimButton);
    f.Required("closeButton", closeButton);
}

void FreeGiftsWindow::OnBind() {
    PromotionWindow::OnBind();
    auto& model = Model<FreeGiftsViewModel>();
    BindText(titleText, model.TitleText);
    BindText(targetText, model.TargetText);
    BindText(buttonText, model.ButtonText);
    BindText(coinsText, model.CoinsText);
    // Claiming doesn't hide the window by itself: that waits for the service's callback, whereas
    // the close button hides it at once.
    Bind(claimButton, model.ClaimCommand);
    Bind(closeButton, model.CloseCommand);
}

} // namespace Tessel::Framework::MatchGame
