#pragma once

#include "activities/core/ActivityViewModel.h"
#include "engine/render/Sprite.h"

namespace Tessel::Framework::MatchGame {

// A daily activity: its one task with the reward, and a button that leads to a level or, once the task is done, pays.
class DailyActivityViewModel : public ActivityViewModel {
public:
    using ActivityViewModel::ActivityViewModel;
    void OnShow() override;

    engine::Property<engine::Sprite> ActivityIcon; // the reward's
    engine::Property<engine::Sprite> ActivityBg, TargetIcon;
    TextProperty ActivityTitleText, ActivityDesc, TaskProcessText, RewardCountText, CountdownHoursText, GetButtonText;
    engine::Property<float> TaskProcess;
    engine::Property<bool> IsCollectCoinsTask; // the reward is coins
    ClickCommand CloseCommand{[this] { Close(HideRequest); }};
    ClickCommand GetCommand{[this] { OnGet(); }};

private:
    void ShowReward(int giftId);
    void OnGet();
};

} // namespace Tessel::Framework::MatchGame
