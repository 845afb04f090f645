/*
 * Connects the widgets of the seven-day window to its view model. Each override calls its base
 * first; OnBind then hands every day's model to the cell of that day and ties the buttons and
 * texts to the model's commands and properties.
 */
#include "activities/bonus/DailyBonusWindow.h"

#include "activities/bonus/DailyBonusItemView.h"
#include "activities/bonus/DailyBonusViewModel.h"
#include "engine/core/Log.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

ENGINE_COMPONENT(DailyBonusWindow);

void DailyBonusWindow::Describe(Fields& f) {
    PromotionWindow::Describe(f);
    f.Required("ShowEffectGo", ShowEffectGo);
    f.Required("claimBtn", claimBtn);
    f.Required("makeItDouble", makeItDouble);
    f.Required("titleText", titleText);
    f.Required("claimText", claimText);
    f.Required("claimx2Text", claimx2Text);
    f.Required("dailyBonusItemViews", dailyBonusItemViews);
}

void DailyBonusWindow::OnBind() {
    PromotionWindow::OnBind();
    auto& model = Model<DailyBonusViewModel>();
    BindList(model.DailyBonusItemViewModels, [this](int, const std::shared_ptr<DailyBonusItemViewModel>& day) {
        // Days count from 1 and cells from 0, so day 7 takes cell 6. A day without a cell makes
        // at() throw.
        const Handle<DailyBonusItemView> cell = dailyBonusItemViews.at(day->Day - 1);
        // TurnUp uses the highlight without a test, so the cell gets it before the model that lets
        // it start.
        cell->SetShowEffect(ShowEffectGo);
        cell->SetDataContext(day);
    });
    Bind(claimBtn, model.ClaimCommand);
    Bind(makeItDouble, model.MakeItDoubleCommand);
    BindText(titleText, model.TitleText);
    BindText(claimText, model.ClaimText);
    BindText(claimx2Text, model.Claimx2Text);
}

void DailyBonusWindow::OnCreate(const Bundle& bundle) {
    PromotionWindow::OnCreate(bundle);
    Log::Info("DBW oncreate successed");
}

} // namespace Tessel::Framework::MatchGame
