#pragma once

#include "board/presentation/items/EliminateCrushEffect.h"

namespace engine {
class SpriteRenderer;
} // namespace engine

namespace EliminateModule {

// Shows one sprite for each life, on the sprite renderer of its parent.
class EliminateCrushAnimation : public EliminateCrushEffect {
public:
    void Describe(engine::Fields& f) override;
    void Initialize(ItemHandle shownItem, ManagerHandle driver) override;
    void FlipX(bool shouldFlip) override;
    void FlipY(bool shouldFlip) override;
    void LifeChanged(int lifeIndex) override;

private:
    // A life that names no effect gets this, followed by its number counted from 1.
    std::string effectNameBase;
    bool spriteShow = true;
    engine::Handle<engine::SpriteRenderer> spriteRenderer;
};

} // namespace EliminateModule
