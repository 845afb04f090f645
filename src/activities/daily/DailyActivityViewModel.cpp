/*
 * Fills the daily activity's properties on each showing and decides what its button does. The
 * first task supplies the reward and the button label, while the last one supplies the target
 * number and the progress. OnGet works on the first task alone: unfinished, it leads to a level;
 * finished, it pays the gift and marks it received.
 */
#include "activities/daily/DailyActivityViewModel.h"

#include "activities/common/ActivityTools.h"
#include "activities/core/Activity.h"
#include "economy/inventory/KnapsackItemData.h"
#include "engine/core/Log.h"
#include "shell/time/TimeUtil.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

using namespace ActivityTools;

void DailyActivityViewModel::OnShow() {
    FollowCountdown([this](TimeSpan left) { CountdownHoursText = TimeUtil::GetTimeFormat(left); });
    MatchGame::Activity* activity = Activity();
    if (!activity)
        return;
    const Task& curTask = activity->GetTaskByIndex(0);
    const Task& lastTask = *activity->LastIndexTask();
    TargetIcon = SpriteOf(activity->Icon());
    ActivityBg = SpriteOf(activity->Background());
    ActivityTitleText = LocalText(activity->LanguageId());
    ActivityDesc = FormatText(LocalText(activity->DescriptionId()), lastTask.TargetNumber());
    TaskProcess = lastTask.Fraction();
    TaskProcessText = lastTask.ProcessText();
    GetButtonText = LocalText(curTask.IsDone() ? 30007 : 30017);
    ShowReward(curTask.GiftID());
    activity->AllTaskNewGiftCanReceiveShow();
}

void DailyActivityViewModel::ShowReward(int giftId) {
    const auto packs = PacksOfGift(giftId);
    // A gift without packs falls back to a default row, so nothing is read from an empty list.
    const KnapsackItemRow pack = packs.empty() ? KnapsackItemRow() : *packs.front();
    ActivityIcon = SpriteOf(pack.icon);
    IsCollectCoinsTask = pack.Kind() == KnapItemType::Coin;
    // Coins show a bare number and anything else an X before it: 50 coins give "50", three of an
    // item "X3".
    RewardCountText = Format("{}{}", IsCollectCoinsTask ? "" : "X", pack.count);
}

void DailyActivityViewModel::OnGet() {
    if (!Activity() || Activity()->TaskCount() == 0)
        return HideRequest.Raise();
    Task& task = Activity()->GetTaskByIndex(0);
    if (!task.IsDone()) {
        HideRequest.Raise();
        return LeaveForLevel(TrackId());
    }
    // A gift already paid ends here: nothing is granted and the window stays open.
    if (task.AlreadyReceived())
        return Log::Error("奖励已领取");
    const ActivityTrackInfo activity(TrackId(), static_cast<float>(task.Process()));
    Game().IssueRewardAndOpenWindowByGiftId(task.GiftID(), ChangeContext(ActivityPage, activity), 1, false);
    task.SetAlreadyReceived();
    HideRequest.Raise();
}

} // namespace Tessel::Framework::MatchGame
