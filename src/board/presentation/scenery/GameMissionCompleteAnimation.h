#pragma once

#include "board/model/BoardHandles.h"
#include "engine/core/Handle.h"

#include <functional>

namespace EliminateModule {

class EliminateParticle;

// The banner that celebrates the last target. A tap cuts it short.
class GameMissionCompleteAnimation {
public:
    // Also forgets an animation that was playing.
    void Initialize(ManagerHandle driver);
    void PlayMissionCompletedAnimation(std::function<void(bool wasSkipped)> onDone, ObjectHandle parent);
    void OnInteraction();
    bool IsPlaying() const { return isPlaying; }

private:
    void Finish(bool wasSkipped);

    ManagerHandle manager;
    engine::Handle<EliminateParticle> eliminateParticle;
    std::function<void(bool)> onAnimationDone;
    bool isPlaying = false;
};

} // namespace EliminateModule
