/*
 * Supplies the rush window with its texts, progress and live countdown. Both buttons go through
 * Leave, which ends the countdown subscription before it asks for dismissal.
 */
#include "activities/rush/RushIntroduceViewModel.h"

#include "activities/common/ActivityTools.h"
#include "activities/rush/RushLevelService.h"
#include "shell/time/TimeUtil.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

using namespace ActivityTools;

void RushIntroduceViewModel::OnShow() {
    RushLevelService& rush = Game().RushLevelService();
    rush.SubscribeActivityCountDown(this, [this](const RushLevelCountDownMessage& message) {
        CountdownText = TimeUtil::GetTimeFormat(message.timeSpan);
    });
    // Must come before the IsOpening check below: a waiting run becomes open here, and otherwise
    // its countdown would start at zero.
    rush.SetupActivity();
    rush.OnShowWindow();
    // The next message may be a second away.
    CountdownText = TimeUtil::GetTimeFormat(rush.IsOpening() ? rush.TimeLeft() : TimeSpan());
    TitleText = LocalText(45);
    DescriptionText = LocalText(40);
    ContinueBtnText = LocalText(30013);
    // Level 2 of 5 gives 0.4; without the casts, integer division would give 0 below the top
    // level.
    Process = static_cast<float>(rush.RushLevel()) / static_cast<float>(rush.MaxRushLevel());
}

void RushIntroduceViewModel::OnHide() {
    TrackLeftForHome(Constant::ActivityId::RushLevel);
}

void RushIntroduceViewModel::Leave() {
    Game().RushLevelService().Unsubscribe(this);
    RunOnce(onWindowHide);
    DismissRequest.Raise();
}

} // namespace Tessel::Framework::MatchGame
