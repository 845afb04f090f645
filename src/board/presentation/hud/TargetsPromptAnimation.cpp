/*
 * Plays the prompt as a routine that keeps its own clock, running from 0 to 1 over the clip.
 * OnButtonClick only raises a flag; PlayClip reads it once a frame and decides whether the tap may
 * skip anything. Play's callback runs after the loop, skipped or not.
 */
#include "board/presentation/hud/TargetsPromptAnimation.h"

#include "board/model/BoardRoutines.h"
#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"

namespace EliminateModule {

using namespace engine;

ENGINE_COMPONENT(TargetsPromptAnimation);

void TargetsPromptAnimation::Describe(Fields& f) {
    f("speed", speed);
}

void TargetsPromptAnimation::OnAttach() {
    if (const auto button = Owner().Get<Button>())
        button->clicked.Subscribe(this, &TargetsPromptAnimation::OnButtonClick);
}

void TargetsPromptAnimation::Play(std::function<void()> onEnd) {
    constexpr float START_DELAY = 0.25f;
    StartRoutine(PlayClip(START_DELAY, std::move(onEnd)));
}

void TargetsPromptAnimation::OnButtonClick() {
    Log::Debug("click");
    interaction = true;
}

Routine TargetsPromptAnimation::PlayClip(float delay, std::function<void()> onEnd) {
    constexpr const char* STATE = "targetsprompt";
    interaction = false;
    co_await Wait(delay);
    const auto animator = Owner().Get<Animator>();
    animator->Play(STATE);
    // Keeps the animator level with the loop's clock: at speed 0.5 a clip of 3 seconds plays at
    // rate 1.5 and ends after 2 seconds, just as time reaches 1.
    animator->SetSpeed(speed * animator->StateLength());
    for (float time = 0; time < 1; time += Time::Delta() * speed) {
        // A tap before Time1 stays noted and takes effect when the standstill begins. Jumping to
        // Time2 makes this test fail from then on, so the clip jumps at most once.
        if (interaction && time >= Time1 && time < Time2) {
            time = Time2;
            animator->Play(STATE, time);
        }
        co_await NextFrame();
    }
    if (onEnd)
        onEnd();
}

} // namespace EliminateModule
