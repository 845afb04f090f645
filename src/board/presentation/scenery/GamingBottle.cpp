#include "board/presentation/scenery/GamingBottle.h"

#include "board/presentation/hud/EliminateGamingUI.h"
#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/scene/Object.h"

namespace EliminateModule {

using namespace engine;

ENGINE_COMPONENT(GamingBottle);

void GamingBottle::Describe(Fields& f) {
    f("targetProcess", targetProcess);
    animator = Owner().Get<Animator>();
}

void GamingBottle::Initialized(EliminateGamingUI& gamingUI) {
    gamingUI.AddTargetCountDownChangedEvent(this,
                                            [this](int left, int total) { OnTargetCountDownChanged(left, total); });
}

void GamingBottle::OnTargetCountDownChanged(int left, int total) {
    animator->SetFloat(targetProcess, total == 0 ? 1 : static_cast<float>(total - left) / static_cast<float>(total));
}

// The state "fill" goes from empty to full; the bottle rests at the point of it that the parameter names.
void GamingBottle::OnFrame(float dt) {
    constexpr float POURING_RATE = 4;
    shownProcess = Lerp(shownProcess, Clamp01(animator->GetFloat(targetProcess)), POURING_RATE * dt);
    animator->Play("fill", shownProcess);
}

} // namespace EliminateModule
