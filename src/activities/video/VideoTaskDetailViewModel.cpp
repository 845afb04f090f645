/*
 * Works out what one slot of the window offers and carries out its click. Show hands the object a
 * task and an optional countdown and may be called again, so it first drops the old subscriptions.
 * Task events and ad loads then lead to UpdateViewState, and countdown ticks to ShowTimeLeft. The
 * click checks the task afresh instead of relying on the shown state.
 */
#include "activities/video/VideoTaskDetailViewModel.h"

#include "activities/common/ActivityTools.h"
#include "activities/core/Activity.h"
#include "activities/video/VideoTaskService.h"
#include "activities/video/VideoTaskTracker.h"
#include "economy/ads/AdsService.h"
#include "economy/inventory/KnapsackItemMgr.h"
#include "economy/inventory/RewardItemData.h"
#include "economy/sdk/SDKService.h"
#include "engine/core/Log.h"
#include "shell/time/CountdownInfo.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

using namespace ActivityTools;

void VideoTaskDetailViewModel::Show(Task& shown, std::shared_ptr<CountdownInfo> countdown, int slotIndex) {
    // Must come before countdownInfo is replaced, or the old countdown would keep its subscription
    // to this slot.
    UnSubscribeEvents();
    task = &shown;
    taskIndex = slotIndex;
    countdownInfo = std::move(countdown);
    task->SetNewGiftCanReceive(false);
    TitleText = Format("{} {}", LocalText(30003), taskIndex + 1);
    Rewards = PacksOfGift(task->GiftID());
    UpdateViewState();

    Task::TaskCompleted().Subscribe(this, &VideoTaskDetailViewModel::OnTaskChanged);
    Task::TaskStateChanged().Subscribe(this, &VideoTaskDetailViewModel::OnTaskChanged);
    Game().SDKService().OnAdLoadSucceeded().Subscribe(this, &VideoTaskDetailViewModel::OnAdLoaded);
    if (countdownInfo) {
        countdownInfo->CountdownAction.Subscribe(this, &VideoTaskDetailViewModel::ShowTimeLeft);
        // Fills in the time at once, so the text is right before the first tick.
        ShowTimeLeft(*countdownInfo);
    }
}

void VideoTaskDetailViewModel::UnSubscribeEvents() {
    Task::TaskCompleted().Unsubscribe(this);
    Task::TaskStateChanged().Unsubscribe(this);
    Game().SDKService().OnAdLoadSucceeded().Unsubscribe(this);
    if (countdownInfo)
        countdownInfo->CountdownAction.Unsubscribe(this);
}

bool VideoTaskDetailViewModel::IsCountdown() const {
    return countdownInfo && !countdownInfo->IsCompleted() && !countdownInfo->IsDispose();
}

bool VideoTaskDetailViewModel::IsFree() const {
    return !task->IsDone() && Game().VideoTaskService().HasVideo();
}

VideoSlotState VideoTaskDetailViewModel::ChooseState() const {
    using enum VideoSlotState;
    // A running wait outranks the task's own state: slot 0 shows the time and the others stay
    // locked.
    if (IsCountdown())
        return taskIndex == 0 ? Countdown : Locked;
    if (task->IsDone())
        return task->AlreadyReceived() ? Received : Claim;
    if (task->Activity().FindCurrentTaskSequence() != task->Sequence())
        return Locked;
    return IsFree() ? Video : NoVideo;
}

void VideoTaskDetailViewModel::UpdateViewState() {
    const VideoSlotState state = ChooseState();
    // Compares with the old State, so it must precede the assignment; refreshes that stay at Video
    // are not counted again.
    if (state == VideoSlotState::Video && State.Get() != state)
        VideoTaskTracker::TrackShowVideoButtonEvent(task->Sequence());
    ClaimButtonText = LocalText(state == VideoSlotState::Claim ? 30007 : 30001);
    State = state;
}

// Runs for changes of any task, since finishing one task can make this slot's the current one.
void VideoTaskDetailViewModel::OnTaskChanged(Task& changed) {
    changed.SetNewGiftCanReceive(false);
    UpdateViewState();
}

void VideoTaskDetailViewModel::OnAdLoaded(const OrvelAdData& adData) {
    if (adData.eventType == OrvelAdData::EVENT_ON_AD_LOAD_SUCCEEDED && adData.type == OrvelAdData::TYPE_VIDEO)
        UpdateViewState();
}

void VideoTaskDetailViewModel::ShowTimeLeft(CountdownInfo& countdown) {
    // Clamps at zero, as a tick may come late; 65 seconds left reads 01:05.
    const TimeSpan left = std::max(countdown.RemainTimeSpan(), TimeSpan());
    CountdownText = Format("{:02}:{:02}", left.Minutes(), left.Seconds());
}

void VideoTaskDetailViewModel::OnClaimClick() {
    // With neither a video to watch nor a gift to take, the click does nothing.
    if (IsFree()) {
        VideoTaskTracker::TrackClickVideoButtonAndShowVideoEvent(task->Sequence());
        Game().AdsService().ShowVideo(VideoTaskService::VideoPage);
    } else if (task->CanReceiveGift()) {
        Claim();
    }
}

void VideoTaskDetailViewModel::Claim() {
    const RewardItemRow* gift = Game().RewardItemData().GetItem(task->GiftID());
    if (!gift)
        return Log::Error("配置表没有配置奖励");
    const char* id = Constant::ActivityId::VideoTask;
    Game().KnapsackService().ReceiveRewardItem(*gift, ChangeContext(id, ActivityTrackInfo(id)));
    Game().OpenRewardGetCommonWindow(Rewards.Get(), false);
    // Marked last: on TaskStateChanged, VideoTaskViewModel may call Show on this same object for
    // the next round, which replaces task and Rewards.
    task->SetAlreadyReceived();
}

} // namespace Tessel::Framework::MatchGame
