#pragma once

#include "board/presentation/items/IEliminateCrushEffect.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace EliminateModule {

// The picture of one life, and the effect template that plays when it is lost.
struct EliminateCrushAnimationInfo {
    engine::Sprite sprite{};
    std::string particleName{};

    void Describe(engine::Fields& f);
};

// The base of every life display. It sits on the first child of an item's picture. What a display does not override
// does nothing.
class EliminateCrushEffect : public engine::Component, public IEliminateCrushEffect {
public:
    void Describe(engine::Fields& f) override;
    void Initialize(ItemHandle shownItem, ManagerHandle driver) override;
    void FlipX(bool) override {}
    void FlipY(bool) override {}
    void LifeChanged(int) override {}
    bool IsEffectPlaying() const override { return false; }
    void ChangeSkin(int) override {}
    void ActiveAnimator(bool) override {}
    void OnRelease() override {}

    ItemHandle Item() const { return item; }

    std::vector<EliminateCrushAnimationInfo> crushEffectInfos; // by life

protected:
    ItemHandle item;
    ManagerHandle manager;
};

} // namespace EliminateModule
