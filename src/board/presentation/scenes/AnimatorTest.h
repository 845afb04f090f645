#pragma once

#include "board/presentation/hud/TargetsPromptAnimation.h"

namespace EliminateModule {

// For a developer scene: the space key plays the target prompt's clip, so that cutting it short can be tried out.
class AnimatorTest : public TargetsPromptAnimation {
    void OnFrame(float dt) override;
};

} // namespace EliminateModule
