/*
 * Leads the video task window through an activity's tasks, one round of TaskCount slots at a time,
 * with a timed wait between rounds. ShowRound picks the round, then starts the countdown if one is
 * due, then fills the slots, which share it. Claiming the last gift of a round stores the next
 * round's time and calls ShowRound again, as does the end of the countdown. The first task of the
 * first sub-activity is the goal, refreshed by its own events.
 */
#include "activities/video/VideoTaskViewModel.h"

#include "activities/common/ActivityTools.h"
#include "activities/core/Activity.h"
#include "activities/core/ActivityService.h"
#include "activities/video/VideoTaskService.h"
#include "activities/video/VideoTaskTracker.h"
#include "shell/time/CountdownService.h"
#include "shell/time/TimeUtil.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

using namespace ActivityTools;

VideoTaskViewModel::VideoTaskViewModel(int activityId) : ActivityViewModel(activityId), mainActivity(Activity()) {
    // The tasks must fill whole rounds, as ShowRound reads a full round at each step: in rounds of
    // three, 6 tasks pass, while 0 or 7 throw.
    if (!mainActivity || mainActivity->TaskCount() == 0 || mainActivity->TaskCount() % TaskCount != 0)
        throw Error("activity {} needs its video tasks in rounds of {}", activityId, TaskCount);
    const auto* second = Game().ActivityService().GetActivityByID(mainActivity->GetSubActivityIdByIndex(0));
    if (!second)
        throw Error("activity {} needs a sub-activity as its goal", activityId);
    secondActivityTask = &second->GetTaskByIndex(0);
    for (auto& slot : Slots)
        slot = std::make_shared<VideoTaskDetailViewModel>();
}

void VideoTaskViewModel::OnShow() {
    if (Game().VideoTaskService().HasVideo() && !mainActivity->AllTasksIsDone())
        VideoTaskTracker::TrackOpenWindowEvent();
    Task::TaskProcessChanged().Subscribe(this, &VideoTaskViewModel::OnTaskProcessChanged);
    Task::TaskStateChanged().Subscribe(this, &VideoTaskViewModel::OnTaskStateChanged);
    ShowRound();
    ShowGoal();
    TitleText = LocalText(mainActivity->LanguageId());
    TargetText = FormatText(LocalText(30002), secondActivityTask->TargetNumber());
}

void VideoTaskViewModel::OnHide() {
    Task::TaskProcessChanged().Unsubscribe(this);
    Task::TaskStateChanged().Unsubscribe(this);
    // The slots still hold the disposed countdown after this, and UnSubscribeEvents uses it to
    // take them off it.
    DropCountdown();
    for (const auto& slot : Slots)
        slot->UnSubscribeEvents();
    ActivityViewModel::OnHide();
}

bool VideoTaskViewModel::IsRoundFinished(int firstTask) const {
    for (int index = firstTask; index < firstTask + TaskCount; ++index)
        if (const Task& task = mainActivity->GetTaskByIndex(index); !task.IsDone() || !task.AlreadyReceived())
            return false;
    return true;
}

// A wait further off than a round's was written under a clock that has since been put back. It is written back near,
// so that the countdown ends and the next showing of the window waits no longer.
DateTime VideoTaskViewModel::NextRoundTime() const {
    VideoTaskService& service = Game().VideoTaskService();
    const DateTime stored(service.GetPlayNextRoundVideoTicks(ActivityId()));
    const DateTime near = TimeUtil::NoFurtherThan(stored, CdTime * 60.0);
    if (near != stored)
        service.SetPlayNextRoundVideoTicks(ActivityId(), near.Ticks());
    return near;
}

// The first round that is not finished, or else the last.
void VideoTaskViewModel::ShowRound() {
    firstShowingTask = 0;
    // With 9 tasks in rounds of three and the first round finished, this stops at 3; with all
    // finished it stops at 6.
    while (firstShowingTask + TaskCount < mainActivity->TaskCount() && IsRoundFinished(firstShowingTask))
        firstShowingTask += TaskCount;
    // Needs the new firstShowingTask, and must run before the slots take countdownInfo, which is
    // null when there is no wait.
    RestartCountdown();
    for (int slot = 0; slot < TaskCount; ++slot)
        Slots[slot]->Show(mainActivity->GetTaskByIndex(firstShowingTask + slot), countdownInfo, slot);
}

void VideoTaskViewModel::RestartCountdown() {
    DropCountdown();
    // A finished round is only shown when it is the last, and then there is nothing to wait for.
    if (Clock::Now() >= NextRoundTime() || IsRoundFinished(firstShowingTask))
        return;
    countdownInfo = Game().CountdownService().CreateInstance(NextRoundTime());
    // Subscribed before Run, so that the end can't be missed. Once NextRoundTime has passed,
    // ShowRound starts no new wait and the slots show their tasks' own states.
    countdownInfo->CountdownCompleteAction.Subscribe(this, [this](CountdownInfo&) { ShowRound(); });
    countdownInfo->Run();
}

void VideoTaskViewModel::DropCountdown() {
    // Empties the member before disposing, so whatever Dispose sets off sees no countdown, while
    // the local pointer keeps the object alive.
    if (const auto countdown = std::exchange(countdownInfo, nullptr))
        countdown->Dispose();
}

void VideoTaskViewModel::ShowGoal() {
    Process = secondActivityTask->Fraction();
    ProcessText = secondActivityTask->ProcessText();
    // Raised after both values are set, so that listeners read the new ones.
    GoalChanged.Raise();
    secondActivityTask->SetNewGiftCanReceive(false);
}

void VideoTaskViewModel::OnTaskProcessChanged(Task& task) {
    if (task.ActivityId() == secondActivityTask->ActivityId())
        ShowGoal();
}

void VideoTaskViewModel::OnTaskStateChanged(Task& task) {
    if (task.ActivityId() == secondActivityTask->ActivityId())
        return ShowGoal();
    const bool isLastRound = firstShowingTask + TaskCount == mainActivity->TaskCount();
    if (task.ActivityId() != ActivityId() || isLastRound || !IsRoundFinished(firstShowingTask))
        return;
    // A wait that is still running is kept. The time must be stored before ShowRound, which reads
    // it to start the countdown.
    if (Clock::Now() >= NextRoundTime())
        Game().VideoTaskService().SetPlayNextRoundVideoTicks(ActivityId(), Clock::Now().AddMinutes(CdTime).Ticks());
    ShowRound();
}

} // namespace Tessel::Framework::MatchGame
