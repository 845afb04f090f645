#pragma once

#include "board/model/BoardHandles.h"

namespace EliminateModule {

// How an item shows its lives and its breaking.
class IEliminateCrushEffect {
public:
    virtual ~IEliminateCrushEffect() = default;

    // Called again each time the pooled item is used.
    virtual void Initialize(ItemHandle item, ManagerHandle manager) = 0;
    virtual void FlipX(bool shouldFlip) = 0;
    virtual void FlipY(bool shouldFlip) = 0;
    // Life 0 is the last one.
    virtual void LifeChanged(int lifeIndex) = 0;
    // A destroyed item waits for this before it goes back to the pool.
    virtual bool IsEffectPlaying() const = 0;
    virtual void ChangeSkin(int index) = 0;
    virtual void ActiveAnimator(bool active) = 0;
    virtual void OnRelease() = 0;
};

} // namespace EliminateModule
