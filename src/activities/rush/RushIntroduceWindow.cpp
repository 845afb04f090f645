/*
 * Connects the scene's widgets to the rush view model and fills the list of levels. Texts, slider
 * and buttons are bound once in OnBind and then follow the model's properties. The level rows have
 * no binding: OnShow reads them straight from the rush service, so they keep the level that was
 * current when the window was shown.
 */
#include "activities/rush/RushIntroduceWindow.h"

#include "activities/common/ActivityTools.h"
#include "activities/rush/RushIntroduceViewModel.h"
#include "activities/rush/RushLevelObject.h"
#include "activities/rush/RushLevelService.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

ENGINE_COMPONENT(RushIntroduceWindow);

void RushIntroduceWindow::Describe(Fields& f) {
    PromotionWindow::Describe(f);
    f.Required("closeBtn", closeBtn);
    f.Required("continueBtn", continueBtn);
    f.Required("titleText", titleText);
    f.Required("countDownText", countDownText);
    f.Required("descriptionText", descriptionText);
    f.Required("continueBtnText", continueBtnText);
    f.Required("slider", slider);
    f.Required("rushLevelObjects", rushLevelObjects);
}

void RushIntroduceWindow::OnBind() {
    PromotionWindow::OnBind();
    auto& model = Model<RushIntroduceViewModel>();
    BindText(titleText, model.TitleText);
    BindText(countDownText, model.CountdownText);
    BindText(descriptionText, model.DescriptionText);
    BindText(continueBtnText, model.ContinueBtnText);
    Bind(model.Process, [this](float value) { slider->SetValue(value); });
    Bind(continueBtn, model.ContinueCommand);
    Bind(closeBtn, model.CloseCommand);
}

void RushIntroduceWindow::OnShow() {
    PromotionWindow::OnShow();
    const RushLevelService& rush = ActivityTools::Game().RushLevelService();
    // Levels start at 1 and the list at 0, so at rush level 2 the object at index 1 is
    // highlighted. At level 0 no row matches and all are shown unhighlighted.
    for (int level = 1; level <= std::ssize(rushLevelObjects); ++level) {
        rushLevelObjects[level - 1]->SetRushConfigureItem(rush.GetRushDataByLevel(level));
        rushLevelObjects[level - 1]->SetHightlight(level == rush.RushLevel());
    }
}

} // namespace Tessel::Framework::MatchGame
