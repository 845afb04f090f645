/*
 * Shows the progress that the last game added to an activity's task, as an icon flying to its
 * target. Initialize records the resting positions and has to run before SetActivity, which puts
 * the icons back there and fills in the task's sprite and count. StartAnimtaion then launches Fly,
 * which moves the source icon and at the end triggers the animator.
 */
#include "activities/tasks/TaskCheckTips.h"

#include "activities/common/ActivityTools.h"
#include "activities/core/Activity.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

ENGINE_COMPONENT(TaskCheckTips);

namespace {

constexpr const char* ScaleTrigger = "scale";

// A quadratic curve: at `t` 0.5 it lies at a quarter of `start`, half of `corner` and a quarter of
// `end`.
Vec2 Bezier(Vec2 start, Vec2 corner, Vec2 end, float t) {
    return Lerp(Lerp(start, corner, t), Lerp(corner, end, t), t);
}

} // namespace

void TaskCheckTips::Describe(Fields& f) {
    f("rotateDirection", rotateDirection);
    f("iconTimeCost", iconTimeCost);
    f("iconJumpDelay", iconJumpDelay);
    f.Required("taskSource", taskSource);
    f.Required("taskTarget", taskTarget);
    f.Required("countText", countText);
    f.Required("taskSourceIcon", taskSourceIcon);
    f.Required("taskTargetIcon", taskTargetIcon);
    f.Required("animator", animator);
    f("coinsTrans", coinsTrans);
    f("targetFlyCurve", targetFlyCurve);
    f("targetFlyAngle", targetFlyAngle);
}

void TaskCheckTips::Initialize() {
    taskSourcePos = taskSource->LocalPosition();
    taskTargetPos = taskTarget->LocalPosition();
    if (coinsTrans)
        coinPos = Canvas::ScreenToLocal(Owner(), Canvas::ScreenCenterOf(*coinsTrans));
}

// Needs an activity, a last task and progress worth showing, so SetActivity accepts null and just
// hides the tip.
bool TaskCheckTips::IsActive() const {
    return activity && activity->LastIndexTask() && activity->LastIndexTask()->HasNewProgress();
}

void TaskCheckTips::SetActivity(Activity* value) {
    activity = value;
    Owner().SetActive(IsActive());
    if (!IsActive())
        return;
    const Task& task = *activity->LastIndexTask();
    const bool fromCoins = task.TaskType() == TaskType::CollectCoins && coinsTrans;
    // The last flight left the icon at its end point, so its start is set anew.
    taskSource->SetLocalPosition(fromCoins ? coinPos : taskSourcePos);
    // An icon that starts at the coins stays hidden until Fly shows it after the delay.
    taskSource->SetActive(!fromCoins);
    taskTarget->SetLocalPosition(taskTargetPos);
    taskSourceIcon->SetSprite(ActivityTools::SpriteOf(task.IconId()));
    taskTargetIcon->SetSprite(taskSourceIcon->GetSprite());
    countText->SetText(std::to_string(task.LastCheckInfo().FinishCount));
}

void TaskCheckTips::StartAnimtaion() {
    if (!IsActive())
        Owner().SetActive(false);
    else if (Owner().IsActive())
        StartRoutine(Fly());
}

Routine TaskCheckTips::Fly() {
    const Vec2 start = taskSource->LocalPosition();
    const Vec2 end = taskTarget->LocalPosition() + Vec2(0, ScreenSize.y);
    const Vec2 startScale = taskSource->LocalScale();
    if (iconJumpDelay > 0)
        co_await Seconds(iconJumpDelay);
    taskSource->SetActive(true);

    // It sets off fast and slows down.
    float timeScale = 4;
    // `elapsed` runs on scaled time, so `iconTimeCost` isn't the real duration: at 1 the flight
    // takes about 0.26 seconds.
    for (float elapsed = Time::Delta() * timeScale; elapsed < iconTimeCost; elapsed += Time::Delta() * timeScale) {
        const float rate = elapsed / iconTimeCost;
        taskSource->SetLocalPosition(Bezier(start, rotateDirection, end, targetFlyCurve.Evaluate(rate)));
        taskSource->SetLocalRotation(targetFlyAngle.Evaluate(rate));
        // With both later points at 1, the scale eases toward 1: from 2 it is 1.25 halfway.
        taskSource->SetLocalScale(Bezier(startScale, Vec2(1), Vec2(1), rate));
        co_await NextFrame();
        // The icon may have been destroyed or switched off during the wait; the flight then ends
        // without the trigger.
        if (!taskSource || !taskSource->IsActiveSelf())
            co_return;
        // Loses 1.2 per second. The floor of 0.1 is reached after 3.25 seconds and keeps a long
        // flight moving forward.
        timeScale = std::max(0.1f, timeScale - 1.2f * Time::Delta());
    }
    taskSource->SetLocalPosition(end);
    taskSource->SetActive(false);
    animator->SetTrigger(ScaleTrigger);
}

} // namespace Tessel::Framework::MatchGame
