#pragma once

#include "activities/core/ActivityViewModel.h"
#include "engine/render/Sprite.h"

namespace Tessel::Framework::MatchGame {

// A special activity: several goals along one bar, each with a gift that is taken by tapping it.
class SpecialActivityViewModel : public ActivityViewModel {
public:
    using ActivityViewModel::ActivityViewModel;
    void OnShow() override;

    // The bar has one equal section for each task, which that task fills from where the one before it ended.
    static float CalculateTaskProcess(const MatchGame::Activity& activity);

    engine::Property<engine::Sprite> ActivityIcon, ActivityBg;
    TextProperty ActivityTitleText, ActivityDesc, CurrentProcessText, CountdownDaysText, CountdownHoursText;
    engine::Property<bool> HasDaysLeft;
    engine::Property<float> TaskProcess;
    engine::Command CloseCommand{[this] { Close(HideRequest); }};
};

} // namespace Tessel::Framework::MatchGame
