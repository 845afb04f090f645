/*
 * Play reports the start and picks the animator's state by the animation's type; the clip's finish
 * event comes back through Answer and reports the end.
 */
#include "shell/ui/UIAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Message.h"
#include "engine/scene/Object.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

ENGINE_COMPONENT(UIAnimator);

void UIAnimator::Play() {
    const Handle<Animator> animator = Owner().Get<Animator>();
    // The finish handler leaves the animator disabled, so it has to be enabled again before a
    // state is played.
    animator->SetEnabled(true);
    NotifyStart();
    if (Type() == AnimationType::EnterAnimation)
        animator->Play("Open");
    else if (Type() == AnimationType::ExitAnimation)
        animator->Play("Close");
}

void UIAnimator::OnAniFinishCallBack() {
    // The event reaches the enter and the exit animation alike.
    if (!IsPlaying())
        return;
    Owner().Get<Animator>()->SetEnabled(false);
    NotifyEnd();
}

void UIAnimator::Answer(Message& m) {
    m.On("OnAniFinishCallBack", this, &UIAnimator::OnAniFinishCallBack);
}

} // namespace Tessel::Framework::MatchGame
