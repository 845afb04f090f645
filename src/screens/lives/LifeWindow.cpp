/*
 * Shows the values of LifeViewModel and passes button presses back to it. Texts and the close
 * button are bound in OnBind, but the three offers wait for OnShow, when the model has been filled
 * and the buttons are active. The model closes the window by raising DismissRequest.
 */
#include "screens/lives/LifeWindow.h"

#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/lives/LifeViewModel.h"
#include "shell/audio/AudioServiceExtension.h"
#include "shell/ui/ButtonDisabler.h"

using namespace engine;

namespace Tessel::Framework::MatchGame {

ENGINE_COMPONENT(LifeWindow);

void LifeWindow::Describe(Fields& fields) {
    MatchGameWindowBase::Describe(fields);
    fields.Required("tipText", tipText);
    fields.Required("closeBtn", closeBtn);
    fields.Required("lifeText", lifeText);
    fields.Required("inifite", inifite);
    fields.Required("buyInifiteLifeButton", buyInifiteLifeButton);
    fields.Required("buyLifeButton", buyLifeButton);
    fields.Required("getLifeByVideoButton", getLifeByVideoButton);
    fields.Required("getLifeByVideoText", getLifeByVideoText);
    fields.Required("timeTextDescr", timeTextDescr);
    fields.Required("timeTextNum", timeTextNum);
    fields.Required("inifiteLifePrice", inifiteLifePrice);
    fields.Required("refillPrice", refillPrice);
    fields.Required("refillLifesText", refillLifesText);
    fields.Required("inifiteLifesText", inifiteLifesText);
    fields.Required("watchVideoText", watchVideoText);
}

void LifeWindow::OnBind() {
    auto& model = Model<LifeViewModel>();
    BindText(tipText, model.Tip);
    BindText(lifeText, model.LifeNum);
    // The count and the object for infinite lives use opposite conditions, so one of them is
    // active at a time.
    BindActive(lifeText, Not(model.Inifite));
    BindActive(inifite, model.Inifite);
    BindText(timeTextNum, model.Time);
    Bind(model.TimePosition, [this](Vec2 position) { timeTextNum->Owner().SetAnchoredPosition(position); });
    BindText(timeTextDescr, model.TimeFormat);
    BindText(getLifeByVideoText, model.LifeVideoText);
    BindText(inifiteLifePrice, model.InifiteLifePrice);
    BindText(refillLifesText, model.RefillLifesText);
    BindText(inifiteLifesText, model.InifiteLifesText);
    BindText(watchVideoText, model.WatchVideoText);
    // The price is a constant, so it is written once and needs no binding.
    refillPrice->SetText(std::to_string(LifeViewModel::RefillPrice));
    Bind(closeBtn, model.CloseCommand);
    // This class has no OnHide of its own, so the model is told here. It drops its listeners
    // first, so that no message from the lives, shop or ad services reaches it for a window that
    // is already gone.
    Bind(model.DismissRequest, [this, &model] {
        model.OnHide();
        Dismiss();
    });
}

void LifeWindow::OnShow() {
    AudioServiceExtension::PlayPopup();
    auto& model = Model<LifeViewModel>();
    // Runs before the offers are bound, so that the buttons start from the availability ApplyState
    // has just worked out.
    model.OnShow();
    // Not before now: only what is active can be greyed.
    BindOffer(buyLifeButton, model.LifeGetByCoinBtnCommand);
    BindOffer(getLifeByVideoButton, model.LifeGetByVideoBtnCommand);
    BindOffer(buyInifiteLifeButton, model.BuyInfiteLifeCommand);
}

void LifeWindow::BindOffer(Handle<Button> button, const Command& command) {
    Bind(button, command);
    // The callback owns the disabler, so one and the same object greys the button and restores it
    // for as long as the binding exists.
    Bind(command.Enabled, [disabler = std::make_shared<ButtonDisabler>(button)](bool enabled) {
        enabled ? disabler->Enable() : disabler->Disable();
    });
}

} // namespace Tessel::Framework::MatchGame
