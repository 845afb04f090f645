#include "activities/special/SpecialActivityViewModel.h"

#include "activities/common/ActivityTools.h"
#include "activities/core/Activity.h"
#include "shell/time/TimeUtil.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

using namespace ActivityTools;

void SpecialActivityViewModel::OnShow() {
    FollowCountdown([this](TimeSpan left) {
        HasDaysLeft = left.Days() > 0;
        CountdownDaysText = Format("{}day", left.Days());
        CountdownHoursText = TimeUtil::GetTimeFormat(left);
    });
    MatchGame::Activity* activity = Activity();
    if (!activity)
        return;
    ActivityIcon = SpriteOf(activity->Icon());
    ActivityBg = SpriteOf(activity->Background());
    ActivityTitleText = LocalText(activity->LanguageId());
    ActivityDesc = LocalText(activity->DescriptionId());
    CurrentProcessText = Format("X{}", activity->GetTaskByIndex(activity->TaskCount() - 1).Process());
    TaskProcess = CalculateTaskProcess(*activity);
    activity->AllTaskNewGiftCanReceiveShow();
}

float SpecialActivityViewModel::CalculateTaskProcess(const MatchGame::Activity& activity) {
    const auto sections = static_cast<float>(activity.TaskCount());
    int previousTarget = 0;
    for (int index = 0; index < activity.TaskCount(); ++index) {
        const Task& task = activity.GetTaskByIndex(index);
        // A done task fills its section whole, and the open one fills its own by how far it is from the last target to
        // its own, held within the section: progress past a target, or a target no higher than the last, would
        // otherwise run the bar past its end or backwards, or divide by zero.
        if (!task.IsDone()) {
            const int span = std::max(1, task.TargetNumber() - previousTarget);
            const float filled = static_cast<float>(task.Process() - previousTarget) / static_cast<float>(span);
            return (static_cast<float>(index) + Clamp01(filled)) / sections;
        }
        previousTarget = task.TargetNumber();
    }
    return 1;
}

} // namespace Tessel::Framework::MatchGame
