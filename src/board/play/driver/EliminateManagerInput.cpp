/*
 * Stands between raw input and the board, with the tutorial deciding which touches count. A touch
 * opens with InteractionBegin, reaches a cell through one of the click methods, and closes with
 * InteractionEnd. The tutorial and the interaction component exist only while a level is built, so
 * methods that may be called outside one test them first.
 */
#include "board/play/EliminateInteraction.h"
#include "board/play/EliminateManager.h"
#include "board/play/movement/EliminateMove.h"
#include "board/play/results/EliminateStatisticsData.h"
#include "board/presentation/hud/EliminateGamingUI.h"
#include "board/presentation/scenery/GameMissionCompleteAnimation.h"
#include "board/presentation/tutorial/EliminateTutoral.h"

namespace EliminateModule {

using namespace engine;

namespace {

constexpr float TUTORAL_HINT_DELAY = 1;

} // namespace

// Clears both hints, then returns true if the touch was spent on moving the tutorial past a step
// that asks for no move.
bool EliminateManager::InteractionBegin() {
    mover->HideHint();
    HideGridClickedHint();
    if (!tutoral->IsNoInteractTutoral())
        return false;
    ShowTutoral(true, 0);
    return true;
}

void EliminateManager::InteractionEnd() {
    shouldHint = true;
    gameMissionCompleteAnimation->OnInteraction();
}

// shouldHint is set before the check, so even a refused touch asks for a new hint.
void EliminateManager::ClickOneGrid(GridHandle clickedGrid) {
    shouldHint = true;
    // A lesson's picture holds only what it lights: a cell that its step refuses is not framed under the mask.
    if (!MayTouch(clickedGrid))
        return;
    mover->ShowGridClickHint(clickedGrid);
    gamingUI->OnOneSwithGridClicked(clickedGrid);
}

// The plain click: it reaches the HUD without framing the cell or asking for a hint.
void EliminateManager::OnlyClickOneGrid(GridHandle clickedGrid) {
    if (MayTouch(clickedGrid))
        gamingUI->OnOneGridClicked(clickedGrid);
}

bool EliminateManager::MayTouch(GridHandle grid, bool asTap) const {
    return tutoral->IsInteractGrid(grid, 0, asTap);
}

void EliminateManager::HideGridClickedHint() {
    mover->HideGridClickHint();
}

void EliminateManager::ClearInteraction() {
    interaction->ClearInteractInfo();
}

// The opening prompt and the booster sequence each pair this with UnLockInteractionCount.
void EliminateManager::LockInteractionCount() {
    if (interaction)
        interaction->LockInteractionCount();
}

void EliminateManager::UnLockInteractionCount() {
    if (interaction)
        interaction->UnLockInteractionCount();
}

void EliminateManager::BackButtonClicked() {
    if (IsPlaying())
        Tell(listeners.OnBackButtonClicked, InstantiateStatisticsData());
}

bool EliminateManager::ShouldTutoral() const {
    return tutoral && tutoral->ShouldTutotal();
}

// Moving on comes before showing, so with true it is the next step that appears. The hint is given
// only if the tutorial did show something.
void EliminateManager::ShowTutoral(bool shouldMoveNext, int frame) {
    if (shouldMoveNext)
        tutoral->NextTutoral();
    if (tutoral->ShowTutoral(frame))
        mover->ShowHint(tutoral->TutoralHintInfo(), TUTORAL_HINT_DELAY);
}

void EliminateManager::HideTutoral() {
    if (ShouldTutoral())
        tutoral->HideTutoral();
}

// Looks at all the steps, not just the current one, and answers false when there is no tutorial.
bool EliminateManager::IsShownByTutoral(GridPlace place) const {
    return tutoral && tutoral->IsLitByAnyStep(place);
}

} // namespace EliminateModule
