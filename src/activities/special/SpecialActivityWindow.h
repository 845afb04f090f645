#pragma once

#include "activities/common/PromotionWindow.h"

namespace Tessel::Framework::MatchGame {

class TaskRewardItem;

// The window of the special activities. It is kept, and its reward items follow the activity that it is shown for.
class SpecialActivityWindow : public PromotionWindow {
public:
    void Describe(engine::Fields& f) override;

private:
    void OnBind() override;
    void OnShow() override;

    engine::Handle<engine::Image> activityBG, activityIcon;
    engine::Handle<engine::Text> activityTitle, activityDesc, countDownDays, countdownHours, currentProcessText;
    engine::Handle<EliminateModule::EliminateSlider> slider;
    engine::Handle<engine::Button> closeButton;
    std::vector<engine::Handle<TaskRewardItem>> taskRewardItems;
};

} // namespace Tessel::Framework::MatchGame
