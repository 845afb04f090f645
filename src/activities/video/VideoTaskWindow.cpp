/*
 * Ties the window of the video tasks to its view model. Describe names the parts that the window
 * requires, and OnBind connects them to the model's texts, progress and close command and hands
 * each slot's model to its view. Showing the window also counts one popup.
 */
#include "activities/video/VideoTaskWindow.h"

#include "activities/common/ActivityTools.h"
#include "activities/tasks/TaskRewardItem.h"
#include "activities/video/VideoTaskDetailView.h"
#include "activities/video/VideoTaskViewModel.h"
#include "shell/windows/WindowPopupCounter.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

ENGINE_COMPONENT(VideoTaskWindow);

void VideoTaskWindow::Describe(Fields& f) {
    PromotionWindow::Describe(f);
    f.Required("titleText", titleText);
    f.Required("targetText", targetText);
    f.Required("processText", processText);
    f.Required("closeButton", closeButton);
    f.Required("slider", slider);
    f.Required("videoTaskDetailViews", videoTaskDetailViews);
    f.Required("taskRewardItem", taskRewardItem);
}

void VideoTaskWindow::OnBind() {
    PromotionWindow::OnBind();
    auto& model = Model<VideoTaskViewModel>();
    BindText(titleText, model.TitleText);
    BindText(targetText, model.TargetText);
    Bind(model.Process, [this](float value) { slider->SetValue(value); });
    BindText(processText, model.ProcessText);
    Bind(closeButton, model.CloseCommand);
    taskRewardItem->Initialize(model.SecondActivityTask());
    // The item got its task once, above, so this signal carries no data.
    Bind(model.GoalChanged, [this] { taskRewardItem->UpdateItem(); });
    // Slots and views are matched by index: with three slots, at() throws when the window lists
    // fewer than three views, and a fourth view would get no model.
    for (std::size_t slot = 0; slot < model.Slots.size(); ++slot)
        videoTaskDetailViews.at(slot)->SetDataContext(model.Slots[slot]);
}

void VideoTaskWindow::OnShow() {
    PromotionWindow::OnShow();
    ActivityTools::Game().WindowPopupCounter().AddPopupCount<VideoTaskWindow>(1);
}

} // namespace Tessel::Framework::MatchGame
