/*
 * Draws a task's gift in one of three looks (received, waiting to be taken, or not complete) and
 * pays it out on a tap. Initialize must come before UpdateItem, and it keeps a pointer, so the
 * task must outlive the item. The looks all pass through SetLook. A tap either opens the tips or
 * issues the gift, updates the look and then marks the task.
 */
#include "activities/tasks/TaskRewardItem.h"

#include "activities/common/ActivityTools.h"
#include "activities/common/RewardDisplay.h"
#include "activities/common/WidgetTypes.h"
#include "activities/core/Activity.h"
#include "engine/animation/Rig.h"
#include "engine/core/Log.h"
#include "shell/audio/AudioServiceExtension.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

using namespace ActivityTools;

ENGINE_COMPONENT(TaskRewardItem);

void TaskRewardItem::Describe(Fields& f) {
    f.Required("button", button);
    f.Required("tipsCloseButton", tipsCloseButton);
    f.Required("rigAnimation", rigAnimation);
    f.Required("targetNumberText", targetNumberText);
    f.Required("tipsGo", tipsGo);
    f.Required("receivedGo", receivedGo);
    f.Required("showItems", showItems);
    f("originalMat", originalMat);
    f("grayMat", grayMat);
}

void TaskRewardItem::OnAttach() {
    button->clicked.Subscribe(this, &TaskRewardItem::OnClick);
    tipsCloseButton->clicked.Subscribe(this, [this] { tipsGo->SetActive(false); });
}

void TaskRewardItem::Initialize(Task& shown) {
    task = &shown;
    UpdateItem();
}

void TaskRewardItem::UpdateItem() {
    targetNumberText->SetText(std::to_string(task->TargetNumber()));
    SetLook(task->AlreadyReceived(), task->CanReceiveGift());
}

bool TaskRewardItem::CanReceivedGift() const {
    return task && task->CanReceiveGift();
}

void TaskRewardItem::SetLook(bool received, bool waiting) {
    // Tips left open could show the gift of the task shown before.
    tipsGo->SetActive(false);
    receivedGo->SetActive(received);
    button->SetInteractable(!received);
    // Clears the tracks first, so that an animation started for a waiting gift does not play on
    // after it is taken.
    rigAnimation->ClearTracks();
    rigAnimation->SetMaterial(received ? grayMat : originalMat);
    if (waiting)
        rigAnimation->SetAnimation("animation", true);
}

void TaskRewardItem::OnClick() {
    AudioServiceExtension::PlayButtonClick();
    if (!CanReceivedGift())
        return ShowTips();
    Log::Info("发放奖励{}", task->GiftID());
    const ActivityTrackInfo activity(std::to_string(task->ActivityId()), task->Activity().GetTotalProcess());
    Game().IssueRewardAndOpenWindowByGiftId(task->GiftID(), ChangeContext(activity.id, activity), 1, false);
    // This class does not listen to the task's events, so it changes its own look here; that also
    // disables the button against a second tap.
    SetReceived();
    task->SetAlreadyReceived();
}

void TaskRewardItem::ShowTips() {
    tipsGo->SetActive(true);
    RewardDisplay::ShowPacks(showItems, PacksOfGift(task->GiftID()), 60);
}

} // namespace Tessel::Framework::MatchGame
