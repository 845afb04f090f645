#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace EliminateModule {

// Runs the target prompt's clip, so that a tap on the button of its object can cut its standstill short.
class TargetsPromptAnimation : public engine::Component {
public:
    // The part of the clip in which the panel stands still.
    static constexpr float Time1 = 0.488f;
    static constexpr float Time2 = 0.788f;

    void Describe(engine::Fields& f) override;

    void Play(std::function<void()> onEnd = {});
    void OnButtonClick();

protected:
    engine::Routine PlayClip(float delay, std::function<void()> onEnd);

private:
    void OnAttach() override;

    float speed = 0.5f; // clips a second
    bool interaction = false;
};

} // namespace EliminateModule
