/*
 * Drives the board frame by frame and decides when a turn is over. OnFrame lets pieces fall, then
 * asks IsIdle whether everything has settled; only then does OnIdleFrame end the turn, look for a
 * hint and test for a loss. Moves and animation callbacks rarely do this work themselves: they set
 * flags such as shouldCheckGridReaction, shouldHint and interactSucceed, which a later calm frame
 * picks up.
 */
#include "board/model/BoardRoutines.h"
#include "board/model/cells/EliminateGrid.h"
#include "board/model/cells/EliminatePage.h"
#include "board/model/effects/EliminatePopBase.h"
#include "board/model/items/EliminateItem.h"
#include "board/play/EliminateInteraction.h"
#include "board/play/EliminateManager.h"
#include "board/play/movement/EliminateMove.h"
#include "board/play/results/GameScorer.h"
#include "board/presentation/hud/EliminateGamingUI.h"
#include "board/rules/EliminateRule.h"
#include "board/rules/reactions/EliminateReact.h"

#include <algorithm>

namespace EliminateModule {

using namespace engine;

namespace {

constexpr float HINT_DELAY = 5;

} // namespace

void EliminateManager::OnFrame(float dt) {
    if (!IsPlaying())
        return;
    // A listener may close the level, and even start the next, from inside this step.
    const auto page = currentPage;
    gameScorer->Update();
    RigUpdate.Raise(dt);
    const bool windChanged = page->WindWave();
    if (!IsRoadTransfering()) {
        // Joined with the old value, so that a fall requested earlier is not lost when the wind is
        // still.
        shouldCheckFall = shouldCheckFall || windChanged;
        mover->CheckFalling();
    }

    // Cleared in each frame, so it is true afterwards only if this frame got to the end of
    // OnIdleFrame.
    wasIdle = false;
    // Once the level is won, the frame stops here: no more hints, loss tests or player input, only
    // the bonus show.
    if (isWin) {
        page->UpdateGrassShowModule();
        if (isWinLoop && !IsWinLooping(dt))
            StartRoutine(CallBonusDone());
        return;
    }

    if (IsPageFallingFinished())
        DestroyOnFallFinishedItems();
    // The first idle frame of a level is used up by isStartShow. The flag is cleared only when the
    // board is idle, since the second test is not reached before that.
    if (IsIdle() && !std::exchange(isStartShow, false))
        OnIdleFrame();
    if (page && !isWin && !isLose && gamingUI->InteractionCountDown() >= 1)
        interaction->Interaction();
    if (page)
        page->UpdateGrassShowModule();
}

// The order matters: these tests clear flags, one starts the next cascade, and the last uses what the first found.
bool EliminateManager::IsIdle() {
    // A busy board stops at the first test, so a scan request that IsReactionsLooping would clear
    // survives until a calm frame.
    return !IsPageBusyWithNoFlyingInfo() && !IsRoadTransfering() && !IsReactionsLooping() && !IsPageBusy();
}

void EliminateManager::OnIdleFrame() {
    // Cleared cells stay locked a little longer than their pieces take to vanish, and the refill is still to come.
    const bool awaitsRefill = IsGridsFallLocked();
    // A turn with a refill still to come stays open, because the new pieces may match and belong
    // to the same turn.
    const bool endsTurn = interactSucceed && !awaitsRefill;
    if (endsTurn) {
        interactSucceed = false;
        OnOneInteractionDone();
    }
    if (shouldHint && !IsRoadTransfering() && !IsGhostSwitching())
        FindHintOrRefresh();
    if (mover->IsSomethingFalling() || IsGameWin() || awaitsRefill)
        return;
    // The frame that ends a turn does not count as idle, as spreading, roads and ghosts may just
    // have been set going.
    wasIdle = !endsTurn;
    TestLose();
}

// Stricter than IsIdle and free of side effects: it clears no flag and asks about refreshing
// without a reset, so it can be called at any time.
bool EliminateManager::IsAtRest() const {
    return IsPlaying() && wasIdle && !interactSucceed && !shouldCheckFall && !shouldCheckGridReaction &&
           !IsRoadTransfering() && !IsGhostSwitching() && !reactions->IsRefreshing(false) && !gamingUI->IsUsingProp() &&
           std::ranges::none_of(GetAllMatchItems(), [](const ItemHandle& item) { return item->IsItemBusy(); });
}

bool EliminateManager::IsPageBusy() {
    return reactions->IsSomethingFlying() || reactions->IsSwitching() ||
           std::ranges::any_of(GetCurrentGrids(), [](const GridHandle& grid) { return grid->IsGridBusy(); });
}

// Differs from IsPageBusy in two ways: it counts matches still being carried out, and it leaves
// out flying objects and cells that only wait for a missile.
bool EliminateManager::IsPageBusyWithNoFlyingInfo() {
    return reactions->IsSwitching() || reactions->IsSomthetingSynthetic() ||
           std::ranges::any_of(GetCurrentGrids(),
                               [](const GridHandle& grid) { return grid->IsGridBusyWithNoMissleInfo(); });
}

bool EliminateManager::IsGridsFallLocked() const {
    return std::ranges::any_of(GetCurrentGrids(), [](const GridHandle& grid) { return grid->IsFallLocked(); });
}

// Without a page this is false, not true, so nothing is set off on a closed board. Empty cells
// count as settled.
bool EliminateManager::IsPageFallingFinished() const {
    return currentPage && std::ranges::none_of(GetCurrentGrids(), [](const GridHandle& grid) {
               const auto item = grid->GetMatchItem();
               return item && item->IsFalling();
           });
}

bool EliminateManager::IsRefreshing(bool shouldReset) {
    return reactions->IsRefreshing(shouldReset);
}

void EliminateManager::DestroyOnFallFinishedItems() {
    for (const auto& grid : GetCurrentGrids()) {
        const auto item = grid->GetMatchItem();
        if (item && item->DestroyOnFallFnished() && !item->OutOfControl()) {
            item->SetOutOfControlTime(-1);
            reactions->TryPropReaction(item);
        }
    }
}

void EliminateManager::CheckGridsReactions() {
    shouldCheckGridReaction = shouldHint = true;
}

// The flag is used up by the scan, so each request costs one search. A match adds to the combo and
// returns true, which keeps this frame from being idle.
bool EliminateManager::IsReactionsLooping() {
    if (!std::exchange(shouldCheckGridReaction, false))
        return false;
    const ReactList matches = rules->MatchSynthetic();
    if (matches.empty())
        return false;
    ++comboCount;
    PlayComboSound();
    reactions->SyntheticReactions(matches, NO_DELAY);
    return true;
}

void EliminateManager::PlayComboSound() {
    const int highest = ToInt(EliminateSoundType::Combo5);
    // Counts up from the first combo sound and stops at the last, so the sound values from Combo
    // to Combo5 must stay consecutive. A combo of 2 plays the sound two after Combo, and a very
    // long one keeps playing Combo5.
    PlaySound(static_cast<EliminateSoundType>(std::min(ToInt(EliminateSoundType::Combo) + comboCount, highest)));
}

void EliminateManager::FindHintOrRefresh() {
    // Leaving early keeps shouldHint set, so the search is tried again on a later idle frame.
    if (IsGridsFallLocked() || ShouldTutoral() || (isLose && refreshGridFaild))
        return;
    if (auto hint = rules->FindMostHint()) {
        mover->ShowHint(std::move(hint), HINT_DELAY);
        shouldHint = refreshGridFaild = false;
        return;
    }
    if (IsGameWin() || IsRefreshing(false))
        return;
    auto moves = rules->RefreshGrids();
    // No possible rearrangement is remembered here; together with isLose it stops further attempts
    // above.
    refreshGridFaild = !moves;
    if (!moves)
        return;
    // The old hint points at pieces about to move. shouldHint stays set, so a new hint is sought
    // once the pieces have settled.
    mover->HideHint();
    pop->Refresh(NO_DELAY);
    reactions->RefreshGrids(std::move(*moves));
    PlaySound(EliminateSoundType::Refresh);
    ++refreshCount;
}

// Starts from the HUD's number, so the HUD and the stored count agree afterwards: 12 with -1 gives
// 11 in both. Returns false if nothing changed.
bool EliminateManager::AddInteractionCount(int count) {
    if (count == 0 || !gamingUI)
        return false;
    interactionLeftCount = gamingUI->InteractionCountDown() + count;
    gamingUI->SetInteractionCountDown(interactionLeftCount);
    return true;
}

} // namespace EliminateModule
