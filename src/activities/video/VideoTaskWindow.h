#pragma once

#include "activities/common/PromotionWindow.h"

namespace Tessel::Framework::MatchGame {

class TaskRewardItem;
class VideoTaskDetailView;

// The window of the video tasks: three slots under the bar of their common goal.
class VideoTaskWindow : public PromotionWindow {
public:
    void Describe(engine::Fields& f) override;

private:
    void OnBind() override;
    void OnShow() override;

    engine::Handle<engine::Text> titleText, targetText, processText;
    engine::Handle<engine::Button> closeButton;
    engine::Handle<EliminateModule::EliminateSlider> slider;
    std::vector<engine::Handle<VideoTaskDetailView>> videoTaskDetailViews;
    engine::Handle<TaskRewardItem> taskRewardItem;
};

} // namespace Tessel::Framework::MatchGame
