/*
 * Connects the widgets of the daily activity's window to its view-model. Describe ties each handle
 * to a required field name, and OnBind links the handles to properties and commands. A new widget
 * therefore needs a handle, a line in Describe and a line in OnBind.
 */
#include "activities/daily/DailyActivityWindow.h"

#include "activities/daily/DailyActivityViewModel.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

ENGINE_COMPONENT(DailyActivityWindow);

void DailyActivityWindow::Describe(Fields& f) {
    PromotionWindow::Describe(f);
    f.Required("activityBG", activityBG);
    f.Required("activityIcon", activityIcon);
    f.Required("targetIcon", targetIcon);
    f.Required("activityTitle", activityTitle);
    f.Required("activityDesc", activityDesc);
    f.Required("sliderText", sliderText);
    f.Required("rewardCountText", rewardCountText);
    f.Required("rewardCountText2", rewardCountText2);
    f.Required("countdownHours", countdownHours);
    f.Required("getButtonText", getButtonText);
    f.Required("slider", slider);
    f.Required("closeButton", closeButton);
    f.Required("getButton", getButton);
    f.Required("numberGo", numberGo);
    f.Required("numberWithIconGo", numberWithIconGo);
}

void DailyActivityWindow::OnBind() {
    PromotionWindow::OnBind();
    auto& model = Model<DailyActivityViewModel>();
    BindSprite(activityBG, model.ActivityBg);
    BindSprite(activityIcon, model.ActivityIcon);
    BindSprite(targetIcon, model.TargetIcon);
    BindText(activityTitle, model.ActivityTitleText);
    BindText(activityDesc, model.ActivityDesc);
    BindText(countdownHours, model.CountdownHoursText);
    // The bar takes the task's fraction, while the text on it is a property of its own, so the two
    // are bound separately.
    Bind(model.TaskProcess, [this](float value) { slider->SetValue(value); });
    BindText(sliderText, model.TaskProcessText);
    BindText(rewardCountText, model.RewardCountText);
    // Both count labels get the same text, because either may be the one on show.
    BindText(rewardCountText2, model.RewardCountText);
    // One property drives both objects in opposite senses: a coin reward activates
    // numberWithIconGo, any other reward numberGo.
    BindActive(numberWithIconGo, model.IsCollectCoinsTask);
    BindActive(numberGo, Not(model.IsCollectCoinsTask));
    BindText(getButtonText, model.GetButtonText);
    Bind(getButton, model.GetCommand);
    Bind(closeButton, model.CloseCommand);
}

} // namespace Tessel::Framework::MatchGame
