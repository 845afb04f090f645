/*
 * Connects the widgets of a special activity to its view model and hands the tasks to the reward
 * items. Bound properties keep the texts, pictures and slider current. The reward items are set up
 * in OnShow instead, because the window is reused and the next activity may have another number of
 * tasks.
 */
#include "activities/special/SpecialActivityWindow.h"

#include "activities/core/Activity.h"
#include "activities/special/SpecialActivityViewModel.h"
#include "activities/tasks/TaskRewardItem.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

ENGINE_COMPONENT(SpecialActivityWindow);

void SpecialActivityWindow::Describe(Fields& f) {
    PromotionWindow::Describe(f);
    f.Required("activityBG", activityBG);
    f.Required("activityIcon", activityIcon);
    f.Required("activityTitle", activityTitle);
    f.Required("activityDesc", activityDesc);
    f.Required("countDownDays", countDownDays);
    f.Required("countdownHours", countdownHours);
    f.Required("currentProcessText", currentProcessText);
    f.Required("slider", slider);
    f.Required("closeButton", closeButton);
    f.Required("taskRewardItems", taskRewardItems);
}

void SpecialActivityWindow::OnBind() {
    PromotionWindow::OnBind();
    auto& model = Model<SpecialActivityViewModel>();
    BindSprite(activityBG, model.ActivityBg);
    BindSprite(activityIcon, model.ActivityIcon);
    BindText(activityTitle, model.ActivityTitleText);
    BindText(activityDesc, model.ActivityDesc);
    Bind(model.TaskProcess, [this](float value) { slider->SetValue(value); });
    BindText(countDownDays, model.CountdownDaysText);
    // The day count has a second binding that hides it once less than a whole day is left; the
    // hours text stays.
    BindActive(countDownDays, model.HasDaysLeft);
    BindText(countdownHours, model.CountdownHoursText);
    BindText(currentProcessText, model.CurrentProcessText);
    Bind(closeButton, model.CloseCommand);
}

void SpecialActivityWindow::OnShow() {
    PromotionWindow::OnShow();
    const Activity* activity = Model<SpecialActivityViewModel>().Activity();
    for (int index = 0; index < std::ssize(taskRewardItems); ++index) {
        // With five items and three tasks, indexes 0 to 2 are shown and 3 and 4 hidden. Without an
        // activity all are hidden, and the null check must stay ahead of TaskCount. Tasks beyond
        // the last item get no widget.
        const bool hasTask = activity && index < activity->TaskCount();
        taskRewardItems[index]->Owner().SetActive(hasTask);
        if (hasTask)
            taskRewardItems[index]->Initialize(activity->GetTaskByIndex(index));
    }
}

} // namespace Tessel::Framework::MatchGame
