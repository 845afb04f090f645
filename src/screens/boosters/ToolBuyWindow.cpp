/*
 * Ties the labels, buttons and picture of the window to a `ToolBuyViewModel`, which does the
 * selling and the shop tracking. The window itself adds the popup sound and holds the board's
 * interaction lock from `OnEnable` to `OnDisable`.
 */
#include "screens/boosters/ToolBuyWindow.h"

#include "board/play/Eliminate.h"
#include "economy/inventory/KnapsackItemData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/boosters/ToolBuyViewModel.h"
#include "shell/GameStart.h"
#include "shell/audio/AudioServiceExtension.h"
#include "shell/config/SpriteData.h"

using namespace engine;

namespace Tessel::Framework::MatchGame {

ENGINE_COMPONENT(ToolBuyWindow);

void ToolBuyWindow::Describe(Fields& fields) {
    MatchGameWindowBase::Describe(fields);
    // Required, because `OnBind` uses `toolImg` and the others without a check.
    fields.Required("tipText", tipText);
    fields.Required("titleText", titleText);
    fields.Required("promptText", promptText);
    fields.Required("buyText", buyText);
    fields.Required("priceText", priceText);
    fields.Required("closeBtn", closeBtn);
    fields.Required("buyBtn", buyBtn);
    fields.Required("toolImg", toolImg);
}

// Has to stay paired with `OnDisable`, or the board would be left locked after the window has
// gone.
void ToolBuyWindow::OnEnable() {
    Eliminate::instance().LockInteraction();
}

void ToolBuyWindow::OnDisable() {
    Eliminate::instance().UnLockInteraction();
}

void ToolBuyWindow::OnBind() {
    auto& model = Model<ToolBuyViewModel>();
    BindText(tipText, model.TipText);
    BindText(titleText, model.TitleText);
    BindText(promptText, model.PromptText);
    BindText(buyText, model.BuyText);
    BindText(priceText, model.CoinNum);
    Bind(closeBtn, model.CloseCommand);
    Bind(buyBtn, model.BuyCommand);
    BindDismiss(model.DismissRequest);
    // The count of 1 only serves to make a row, of which just the icon is used. Setting it once is
    // enough, as the model's kind is const.
    toolImg->SetSprite(GameStart::Instance().SpriteData().GetSprite(KnapsackItemRow::Of(model.PreToolType, 1).icon));
}

void ToolBuyWindow::OnShow() {
    AudioServiceExtension::PlayPopup();
    Model<ToolBuyViewModel>().OnShow();
}

void ToolBuyWindow::OnHide() {
    Model<ToolBuyViewModel>().OnHide();
}

} // namespace Tessel::Framework::MatchGame
