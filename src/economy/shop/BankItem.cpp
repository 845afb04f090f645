/*
 * Places, shows, moves and hides one entry of the shop's list. SetState records the target and
 * picks the animation from whether the entry is hidden, then StartAnimation carries it out. One
 * routine handle holds the running appearance or glide, so starting or hiding stops the previous
 * one.
 */
#include "economy/shop/BankItem.h"

#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/mvvm/Executor.h"
#include "engine/scene/Message.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"

using namespace engine;

namespace Tessel::Framework::MatchGame {

void BankItem::Describe(Fields& fields) {
    fields.Required("animator", animator);
}

void BankItem::Answer(Message& message) {
    message.On("AfterShow", this, &BankItem::AfterShow);
    message.On("BeforeHide", this, &BankItem::BeforeHide);
    message.On("AfterHide", this, &BankItem::AfterHide);
}

bool BankItem::IsOnScreen() const {
    const float y = Canvas::ScreenCenterOf(Owner()).y;
    // Compares the entry's edges with the screen, not its centre: at a height of 181, a centre at
    // y = -90 still counts, as the top edge is at 0.5.
    return !isHide && y + Height() / 2 >= 0 && y - Height() / 2 <= ScreenSize.y;
}

void BankItem::SetState(Vec2 target) {
    position = target;
    animationType = isHide ? BankItemAnimationType::Show : BankItemAnimationType::Move;
    // A shown entry keeps its present place until the glide starts.
    if (isHide)
        Owner().SetAnchoredPosition(position);
}

void BankItem::StartAnimation(float delay) {
    startAnimationCor.Stop();
    // On the executor, because an entry that has yet to appear is inactive.
    if (animationType == BankItemAnimationType::Hide)
        Hide(true);
    else
        startAnimationCor = Executor::Run(animationType == BankItemAnimationType::Move ? Glide() : Appear(delay));
}

Routine BankItem::Appear(float delay) {
    if (delay > 0)
        co_await Seconds(delay);
    // The position is read after the wait, so a target changed during the delay is honoured.
    Owner().SetAnchoredPosition(position);
    Show();
}

Routine BankItem::Glide() {
    constexpr float duration = 0.5f;
    const Vec2 from = Owner().AnchoredPosition();
    // Skipped when the entry is already in place. Halfway through, at t = 0.25, the factor is 0.5;
    // the assignment after the loop lands exactly on the target, which the last step may miss.
    for (float t = 0; t < duration && Distance(from, position) > 0.001f; t += Time::Delta()) {
        Owner().SetAnchoredPosition(Lerp(from, position, t / duration));
        co_await NextFrame();
    }
    Owner().SetAnchoredPosition(position);
}

void BankItem::MoveUp(float distance) {
    position.y += distance;
    Owner().SetAnchoredPosition(Owner().AnchoredPosition() + Vec2(0, distance));
}

void BankItem::Show() {
    isHide = false;
    Owner().SetActive(true);
    animator->CrossFade("Show", 0);
}

void BankItem::Hide(bool ingoreAnimation) {
    // Without this, an appearance still waiting for its delay would bring the entry back after it
    // was hidden.
    startAnimationCor.Stop();
    isHide = true;
    // An animated exit leaves the object active so that it can play; AfterHide then calls
    // Hide(true) to deactivate it. The entry counts as hidden from the start of the animation.
    if (ingoreAnimation)
        Owner().SetActive(false);
    else
        animator->CrossFade("Hide", 0.8f);
}

} // namespace Tessel::Framework::MatchGame
