// How an item takes hits, loses its lives and leaves the board.
#include "board/model/BoardRoutines.h"
#include "board/model/cells/EliminateGrid.h"
#include "board/model/items/EliminateItem.h"
#include "board/play/EliminateManager.h"
#include "board/presentation/items/EliminateCrushEffect.h"
#include "board/rules/reactions/EliminateReact.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"

namespace EliminateModule {

using namespace engine;
using enum EliminateItemType;

bool EliminateItem::NormalDestroy(bool isTarget, Kind hitKind, float delayTime) {
    if (state.crushingCount > 0 || state.exchangeShine || !CanInterrupt())
        return false;
    // Must precede the hit, because DyeItem works out the dyed life from the life the item still
    // has.
    TakeDye(hitKind);
    StartItemDestroy(isTarget, delayTime);
    TellController(hitKind);
    return true;
}

bool EliminateItem::SyntheticDestroy(bool isTarget, GridHandle syntheticGrid) {
    if (state.exchangeShine || !CanInterrupt())
        return false;
    TakeDye(traits.itemType);
    DestroyCollection();
    if (!traits.enableSyntheticMove)
        return NormalDestroy(isTarget, None);

    // DestroyItem ignores an item that isn't dying, so the flag is set here, where no life is
    // counted down, before the animation can end.
    state.dying = true;
    if (syntheticGrid != state.parentGrid)
        StartRoutine(SyntheticMove(syntheticGrid->Position()));
    else if (animator)
        animator->SetTrigger("syntheticdestroy");
    return true;
}

bool EliminateItem::PropDestroy(bool isTarget, Kind special) {
    if (!CanDestroy(All))
        return false;
    // Washing uses up the whole blast: no life is lost, the controller hears nothing, and the
    // caller gets false. The flag is cleared here, so the next blast reaches the item itself.
    if (std::exchange(state.isFilthy, false)) {
        ReleaseFilth();
        return false;
    }
    StartItemDestroy(isTarget, delayDestroyTime);
    TellController(special);
    return true;
}

bool EliminateItem::ExchangeDestroy(bool isTarget) {
    if (!CanInterrupt())
        return false;
    StartItemDestroy(isTarget, delayDestroyTime);
    TellController(Exchange);
    return true;
}

// An item at life 1 gives false and drops to 0; the next call finds it at 0, makes it dying and
// gives true.
bool EliminateItem::CollectDestroy(bool isTarget) {
    if (state.dying)
        return false;
    StartItemDestroy(isTarget, delayDestroyTime);
    return state.dying;
}

void EliminateItem::ForceDestroy() {
    const bool isTrain = !state.pathGrids.empty();
    // Life 0 still needs a hit of its own, so an item at life 2 takes three: to 1, to 0, then
    // dying. The number is fixed before the loop because the hits change lifeIndex. A train gets
    // one, since its hits go to MoveOnPath first.
    for (int hits = isTrain ? 1 : state.lifeIndex + 1; hits > 0; --hits) {
        StartItemDestroy(false, delayDestroyTime);
        TellController(All);
    }
}

void EliminateItem::Evict() {
    if (!IsLiving())
        return;
    if (state.pathGrids.empty())
        ForceDestroy();
    // An item whose lives loop gets them back from ForceDestroy in place of dying, and a train
    // skipped it, so both are removed here.
    if (!state.dying)
        Vanish();
}

void EliminateItem::Vanish() {
    state.dying = true;
    if (Owner().IsActive())
        StartRoutine(DelayDestroyItem(delayDestroyTime, false));
}

void EliminateItem::TellController(Kind hitKind) {
    if (state.itemController)
        state.itemController->FromListenerDestroy(hitKind);
}

void EliminateItem::FromListenerDestroy(Kind hitKind) {
    // An item with shown parts loses a life only if this hit also hides one of them.
    if (!CanInterrupt() || (!lifeShowGOs.empty() && !HideShownPart(hitKind)))
        return;
    StartItemDestroy(Manager().Reactions().TryCollectTarget(this, state.lifeIndex, false), delayDestroyTime);
}

bool EliminateItem::HideShownPart(Kind hitKind) {
    // Searches from the last part to the first and hides at most one per hit. lifeDestroyTypes
    // needs an entry for each shown part, as both are read with the same index.
    for (auto part = lifeShowGOs.size(); part-- > 0;) {
        const Kind remover = traits.lifeDestroyTypes[part];
        if ((remover == All || remover == hitKind) && lifeShowGOs[part]->IsActiveSelf()) {
            lifeShowGOs[part]->SetActive(false);
            return true;
        }
    }
    return false;
}

void EliminateItem::TakeDye(Kind hitKind) {
    if (!traits.enableDye)
        return;
    // The first hit uses up the chance to dye even if it has no colour; a later one clears the dye
    // type.
    if (std::exchange(state.isEnableDye, false))
        DyeItem(hitKind);
    else
        state.dyeType = None;
}

void EliminateItem::DyeItem(Kind colour) {
    if (!IsColour(colour))
        return;
    state.dyeType = colour;
    // Runs before the life is lost, so an item hit at life 1 is marked as dyed for life 0.
    state.dyedLife = state.lifeIndex - 1;
    // Relies on the dyed targets following DyeOnlyBag in the same order as the colours.
    state.dyedTarget = DyeOnlyBag + ToInt(colour);
    ChangeRigSkin(ToInt(colour), false);
}

void EliminateItem::StartItemDestroy(bool isTarget, float delayTime) {
    // MoveOnPath is asked last, so an item that has left the board never moves; when it gives
    // true, the move replaces the loss of a life.
    if (state.removed || !Owner().IsActive() || MoveOnPath())
        return;
    // Read before LoseOneLife, since the step value can differ from life to life.
    Manager().AddInteractionCount(StepAdd());
    LoseOneLife();
    state.destroyedCurrentRound = true;
    Manager().OnItemHealthReducedByOne(this);
    DestroyCollection();

    // An item that counts as a target of its own kind skips its animation: the flying picture takes over from it.
    const bool isOwnTarget = isTarget && TargetType() == traits.itemType;
    if (state.dying && (isOwnTarget || !IsAnimated())) {
        // Nothing else would remove the item here, as no destroy animation will run to its closing
        // event. One that flies to its target leaves without waiting for its break display.
        StartRoutine(DelayDestroyItem(delayTime, !(isTarget && EnableTargetFly())));
        return;
    }
    if (IsAnimated()) {
        // Set ahead of the trigger, so the animator already has the new life when it reacts.
        animator->SetInteger("life", state.lifeIndex);
        animator->SetTrigger(state.dying ? "destroy" : "crush");
    }
    UpdatetLifeShow();
}

void EliminateItem::LoseOneLife() {
    if (const int life = state.lifeIndex; life > 0) {
        SetLifeIndex(life - 1);
        // A break display plays the loss of the old life; a skeletal picture shows the new one.
        ChangeRigAnimator(traits.isRigShow ? life - 1 : life, true);
    } else if (traits.enableLifeLoop) {
        RestartLifeLoop();
    } else {
        // lifeIndex stays at 0 rather than going to -1, which keeps the trait lookups by life in
        // range.
        state.dying = true;
        ChangeRigAnimator(0, true);
    }
}

void EliminateItem::RestoreLives() {
    // Lives count from 0, so a total of 3 starts at index 2.
    SetLifeIndex(state.totalLifeCount - 1);
    ChangeRigAnimator(state.lifeIndex, false);
}

void EliminateItem::RestartLifeLoop() {
    RestoreLives();
    // Two shooters that face each other would otherwise set each other off without end.
    if (GetItemType() == Shooter && !std::exchange(state.shooting, true)) {
        // The flag stays up while Shoot runs. A shot that comes back in that time still restores
        // the lives and counts the round, but fires nothing.
        Manager().Reactions().Shoot(state.parentGrid, state.direction);
        state.shooting = false;
    }
    Manager().LoopItemDestroyOneRound(this);
    if (traits.destroyTargetType != None)
        Manager().ItemGenerateTarget(this, traits.destroyTargetType);
}

void EliminateItem::DestroyItem(bool shouldDelay, bool lifeWasReported) {
    SetShineShake(false);
    state.variantType = None;
    // `removed` is exchanged last, so a call that comes too early doesn't mark the item, and a
    // second valid call stops here.
    if (!state.dying || !Owner().IsActive() || std::exchange(state.removed, true))
        return;

    DestroyParts();
    besierWaveRoutine.Stop();
    pathMovingRoutine.Stop();
    DestroyCollection();
    if (!state.parentGrid)
        return;

    state.parentGrid->RemoveItem(this, true);
    Manager().OnOneItemDestroy(this);
    if (!lifeWasReported)
        Manager().OnItemHealthReducedByOne(this);
    constexpr float longestBreak = 3;
    // Three seconds is the upper limit; the wait ends sooner if the break effect does. A skeletal
    // picture doesn't wait for one.
    StartRoutine(DelayReleaseItem(shouldDelay && !traits.isRigShow ? longestBreak : NO_DELAY));
}

void EliminateItem::DestroyParts() {
    for (const auto& part : state.itemListeners) {
        // A part that went earlier may have come out of the pool again as something else.
        if (part->state.itemController != this)
            continue;
        // Needed first, or DestroyItem would refuse the part.
        part->Dying();
        part->DestroyItem(true, true);
        part->ChangeRigAnimator(0, true);
    }
}

Routine EliminateItem::DelayDestroyItem(float delay, bool shouldDelay) {
    co_await Wait(delay);
    DestroyItem(shouldDelay, true);
}

Routine EliminateItem::DelayReleaseItem(float delay) {
    // Checked every frame, so a one-second effect holds the item for about one second of the three
    // allowed.
    while (delay > 0 && crushEffect && crushEffect->IsEffectPlaying()) {
        delay -= Time::Delta();
        co_await NextFrame();
    }
    // What the item leaves behind appears after the break display, while the item is still out of
    // the pool.
    if (traits.destroyTargetType != None)
        Manager().ItemGenerateTarget(this, traits.destroyTargetType);
    ReleaseFilth();
    Manager().ReleaseItemInstance(Owner(), traits.itemType);
    if (crushEffect)
        crushEffect->OnRelease();
}

} // namespace EliminateModule
