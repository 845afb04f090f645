/*
 * Shows one card and deals it when its model turns visible. The deal is a routine that moves the
 * root, waits for the flip's message, drops the card and borrows a landing effect. SetEffectPool
 * must have been called before the card is shown, as the routine uses the pool unchecked.
 */
#include "activities/starbox/StarBoxRewardUIView.h"

#include "activities/starbox/IEffectPool.h"
#include "activities/starbox/StarBoxRewardUIViewModel.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "shell/audio/AudioServiceExtension.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

ENGINE_COMPONENT(StarBoxRewardUIView);

void StarBoxRewardUIView::Describe(Fields& f) {
    f.Required("countText", countText);
    f.Required("icon", icon);
    f.Required("root", root);
    f.Required("cardSpawPoint", cardSpawPoint);
    f.Required("cardRotationPoint", cardRotationPoint);
    f.Required("animator", animator);
    f("cardFallCurve", cardFallCurve);
    f("theFrame", theFrame);
}

void StarBoxRewardUIView::OnBind() {
    auto& model = Model<StarBoxRewardUIViewModel>();
    BindText(countText, model.CountText);
    BindSprite(icon, model.Icon);
    BindActive(root, model.Visible);
    Bind(model.Visible, [this](bool visible) {
        // A deal still under way is stopped first, so that two routines don't move the same root.
        showing.Stop();
        if (visible)
            showing = StartRoutine(Deal());
    });
}

Routine StarBoxRewardUIView::Deal() {
    const Vec2 turn = GetLocalPosition(*cardRotationPoint);
    co_await Move(GetLocalPosition(*cardSpawPoint), turn, 0.25f, Curve());
    // Reset before the trigger, so that the end of an earlier flip doesn't count for this one.
    // Answer sets it again, and without that message the loop below goes on waiting.
    isRotationDone = false;
    animator->SetTrigger("flip");
    while (!isRotationDone)
        co_await NextFrame();
    // With `theFrame` at 6 the fall takes 6 / 60 = 0.1 seconds.
    co_await Move(turn, {0, 0}, static_cast<float>(theFrame) / 60, cardFallCurve);
    AudioServiceExtension::PlayCardDown();
    co_await NextFrame();

    const Handle<Object> effect = effectPool->Create(true);
    effect->SetParent(root, Keep::Local);
    co_await Seconds(1.2f);
    effectPool->Release(effect);
}

Routine StarBoxRewardUIView::Move(Vec2 from, Vec2 to, float seconds, Curve curve) {
    for (float t = 0; t < seconds; t += Time::Delta()) {
        root->SetAnchoredPosition(Lerp(from, to, curve.Evaluate(t / seconds)));
        co_await NextFrame();
    }
    // The loop ends without drawing the last step, so the exact end is set here.
    root->SetAnchoredPosition(to);
}

Vec2 StarBoxRewardUIView::GetLocalPosition(const Object& marker) const {
    return root->Parent()->WorldToLocal().Point(marker.Position());
}

} // namespace Tessel::Framework::MatchGame
