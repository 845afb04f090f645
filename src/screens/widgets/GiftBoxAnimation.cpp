/*
 * Drives the gift box rig and passes its signals on. OnAttach finds the rig and must have run
 * before a skin is set or an animation played. The rig's named events become the three open
 * events, separately from the completion callbacks given to the Play methods.
 */
#include "screens/widgets/GiftBoxAnimation.h"

#include "engine/animation/Rig.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"

using namespace engine;

namespace Tessel::Framework::MatchGame {

ENGINE_COMPONENT(GiftBoxAnimation);

void GiftBoxAnimation::Describe(Fields& fields) {
    fields("skins", skins);
}

void GiftBoxAnimation::OnAttach() {
    skeletonAnimation = Owner().Get<Rig>();
    skeletonAnimation->EventRaised.Subscribe(this, &GiftBoxAnimation::OnAnimationEvent);
}

void GiftBoxAnimation::SetBoxSkin(int skinIndex) {
    // The signed size lets the index be compared without turning a negative one into a large
    // unsigned number.
    if (skinIndex < 0 || skinIndex >= std::ssize(skins))
        return Log::Warning("宝箱动画设置皮肤失败");
    skeletonAnimation->SetSkin(skins[skinIndex]);
}

void GiftBoxAnimation::PlayFallOpenAnimation(std::function<void()> onAnimationCompleted) {
    skeletonAnimation->SetAnimation(AnimationNameBoxFalling, false);
    // Queued behind the fall, so the callback belongs to the opening and not to the end of the
    // fall.
    skeletonAnimation->AddAnimation(AnimationNameBoxOpen, false, 0, std::move(onAnimationCompleted));
}

void GiftBoxAnimation::PlayJumpOpenAnimation(std::function<void()> onAnimationCompleted) {
    // The callback is wrapped to log the end first, and may be empty; calling an empty
    // std::function would throw.
    skeletonAnimation->SetAnimation(AnimationNameJumpOpen, false, [completed = std::move(onAnimationCompleted)] {
        Log::Debug("0:{} complete", AnimationNameJumpOpen);
        if (completed)
            completed();
    });
}

void GiftBoxAnimation::OnAnimationEvent(const std::string& name) {
    // An event with any other name is ignored.
    if (name == EventNameBoxOpen)
        onBoxOpenAction.Raise();
    else if (name == EventNameBoxReopen)
        onBoxReOpenAction.Raise();
    else if (name == EventNameBoxJumpOpen)
        onBoxJumpOpenAction.Raise();
}

} // namespace Tessel::Framework::MatchGame
