/*
 * Drives a rig from the manager's RigUpdate event. InitialRig turns off the rig's own advance and
 * subscribes to the event; ActiveAnimator then sets the flag that lets RigUpdate move it. Life and
 * skin numbers go through indexMap and skinMap before they reach the rig, and numbers out of range
 * are ignored. An object without a rig is allowed: the animator stays null and the calls that need
 * it return early.
 */
#include "board/presentation/items/EliminateRig.h"

#include "board/play/EliminateManager.h"
#include "engine/animation/Rig.h"
#include "engine/core/Fields.h"
#include "engine/scene/Object.h"

namespace EliminateModule {

using namespace engine;

ENGINE_COMPONENT(EliminateRig);

namespace {

template <class List>
bool IsIndexOf(int index, const List& list) {
    return index >= 0 && index < std::ssize(list);
}

} // namespace

void EliminateRig::Describe(Fields& f) {
    EliminateCrushEffect::Describe(f);
    f("indexMap", indexMap);
    f("skinMap", skinMap);
}

void EliminateRig::Initialize(ItemHandle shownItem, ManagerHandle driver) {
    EliminateCrushEffect::Initialize(shownItem, driver);
    InitialRig(driver);
}

void EliminateRig::InitialRig(ManagerHandle driver) {
    // An item may be set up again without having been released.
    OnRelease();
    animator = Owner().Get<Rig>();
    if (!animator)
        return;
    manager = driver;
    shouldPlayRig = false;
    animator->SetAutoAdvance(false);
    animator->Completed.Subscribe(this, &EliminateRig::OnRigComplete);
    manager->RigUpdate.Subscribe(this, &EliminateRig::RigUpdate);
}

void EliminateRig::OnRelease() {
    if (!animator)
        return;
    animator->Completed.Unsubscribe(this);
    if (manager)
        manager->RigUpdate.Unsubscribe(this);
}

// The initial flip is set with the current one because Play and ChangeSkin reload the rig from its
// initial settings.
void EliminateRig::FlipX(bool shouldFlip) {
    if (animator) {
        animator->SetInitialFlipX(shouldFlip);
        animator->SetFlipX(shouldFlip);
    }
}

void EliminateRig::FlipY(bool shouldFlip) {
    if (animator) {
        animator->SetInitialFlipY(shouldFlip);
        animator->SetFlipY(shouldFlip);
    }
}

void EliminateRig::LifeChanged(int lifeIndex) {
    // With an indexMap of {3, 1}, life 0 plays animation 3 and life 1 plays animation 1.
    if (IsIndexOf(lifeIndex, indexMap))
        Play(indexMap[lifeIndex]);
}

// Selects the animation but leaves shouldPlayRig alone; ActiveAnimator decides whether RigUpdate
// advances it.
void EliminateRig::Play(int index) {
    if (!animator || !IsIndexOf(index, animator->AnimationNames()))
        return;
    animator->SetInitialAnimation(animator->AnimationNames()[index]);
    animator->Reload();
}

void EliminateRig::ChangeSkin(int index) {
    if (!animator)
        return;
    animator->SetAutoAdvance(true);
    // Both steps are checked: with a skinMap of {2, 0}, index 0 needs the rig to have at least
    // three skins.
    if (!IsIndexOf(index, skinMap) || !IsIndexOf(skinMap[index], animator->SkinNames()))
        return;
    animator->SetInitialSkin(animator->SkinNames()[skinMap[index]]);
    animator->Reload();
}

void EliminateRig::RigUpdate(float dt) {
    // An inactive object only pauses the rig. The flag stays set, so it goes on from the same
    // point once the object is active again.
    if (shouldPlayRig && Owner().IsActive())
        animator->Advance(dt);
}

void EliminateRig::OnRigComplete(const std::string&) {
    // A looping rig completes again and again, so it keeps the flag, and IsEffectPlaying stays
    // true until ActiveAnimator(false) or another InitialRig.
    if (!animator->Loop())
        shouldPlayRig = false;
}

} // namespace EliminateModule
