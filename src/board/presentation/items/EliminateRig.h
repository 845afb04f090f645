#pragma once

#include "board/presentation/items/EliminateCrushEffect.h"

namespace engine {
class Rig;
} // namespace engine

namespace EliminateModule {

// Shows each life as an animation of the rig on its object. The play driver advances it, and only while it is
// active, so a board of resting rigs costs nothing.
class EliminateRig : public EliminateCrushEffect {
public:
    void Describe(engine::Fields& f) override;
    void Initialize(ItemHandle shownItem, ManagerHandle driver) override;
    void FlipX(bool shouldFlip) override;
    void FlipY(bool shouldFlip) override;
    void LifeChanged(int lifeIndex) override;
    bool IsEffectPlaying() const override { return shouldPlayRig; }
    void ChangeSkin(int index) override;
    void ActiveAnimator(bool active) override { shouldPlayRig = active; }
    void OnRelease() override;

    // For a rig that belongs to no item.
    void InitialRig(ManagerHandle driver);
    // By the number of the animation, not by life.
    void Play(int index);
    bool IsRigPlaying() const { return shouldPlayRig; }

private:
    void RigUpdate(float dt);
    void OnRigComplete(const std::string& animation);

    std::vector<int> indexMap; // life to animation number
    std::vector<int> skinMap;
    engine::Handle<engine::Rig> animator;
    bool shouldPlayRig = false;
};

} // namespace EliminateModule
