/*
 * Chains rig animations into one opening and turns the events they raise into card indices for the
 * caller.
 */
#include "activities/starbox/StarBoxAnimation.h"

#include "engine/animation/Rig.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

ENGINE_COMPONENT(StarBoxAnimation);

void StarBoxAnimation::OnAttach() {
    rig = Owner().Get<Rig>();
    rig->EventRaised.Subscribe(this, &StarBoxAnimation::OnAnimationEvent);
}

// With a count of 3, animation2 plays, then animation3 twice, and the last one carries `finish`. A
// count of 0 or 1 leaves `finish` on animation2.
void StarBoxAnimation::Play(int count, float delay, std::function<void(int)> opened,
                            std::function<void()> onCompleted) {
    if (std::exchange(isPlaying, true))
        return;
    onOpen = std::move(opened);
    currentCount = 0;
    const std::function<void()> finish = [this, onCompleted] {
        onCompleted();
        // Cleared after the callback, so a Play made from inside `onCompleted` is still ignored.
        isPlaying = false;
        onOpen = nullptr;
    };
    rig->SetAnimation("animation2", false, count <= 1 ? finish : nullptr);
    for (int card = 2; card <= count; ++card)
        rig->AddAnimation("animation3", false, delay, card == count ? finish : nullptr);
}

void StarBoxAnimation::OnAnimationEvent(const std::string& name) {
    if (onOpen && (name == "animation2_open" || name == "animation3_open"))
        onOpen(currentCount++);
}

} // namespace Tessel::Framework::MatchGame
