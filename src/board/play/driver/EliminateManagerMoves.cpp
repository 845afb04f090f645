/*
 * Takes a player's swap or double tap from the first checks to the reactions it sets off.
 * TrySwitch works out any special combination before a piece moves, starts the animation, and
 * leaves the change of cells to the completion callback, where OnOneWaySwitchDone or OnSwitchDone
 * takes over. A swap by hand costs no move unless two special pieces fire together, and a plain
 * swap with no match and no combination is played backwards at no cost. Moves that do cost go
 * through InteractSucceed, whose flag the per-frame code reads later to end the turn.
 */
#include "board/model/BoardRoutines.h"
#include "board/model/cells/EliminateGrid.h"
#include "board/model/items/EliminateItem.h"
#include "board/play/EliminateInteraction.h"
#include "board/play/EliminateManager.h"
#include "board/play/movement/EliminateMove.h"
#include "board/play/results/EliminateStatistics.h"
#include "board/presentation/hud/EliminateGamingUI.h"
#include "board/presentation/tutorial/EliminateTutoral.h"
#include "board/rules/EliminateRule.h"
#include "board/rules/reactions/EliminateReact.h"

#include <algorithm>

namespace EliminateModule {

using namespace engine;

namespace {

// The hand takes hold of the piece before it moves.
constexpr float HAND_DELAY = 0.6f;

// A swap makes one match at each end at most, and must have a part in it.
bool IsSwitchEffect(GridHandle a, GridHandle b, const ReactList& matches) {
    // Looks at where a piece stands now, so the test only makes sense after the pieces have
    // changed cells.
    const auto wasSwapped = [&](const ItemHandle& item) {
        return item->GetContainGrid() == a || item->GetContainGrid() == b;
    };
    // An empty list gives false, because any_of finds nothing in it. Two matches pass if either
    // holds a piece now standing in a or b; three matches fail whatever they hold.
    return matches.size() <= 2 && std::ranges::any_of(matches, [&](const EliminateReactInfo& match) {
               return std::ranges::any_of(match.matchItems, wasSwapped);
           });
}

// The cell must hold a piece, as it is read without a test. MaySwitch has already turned away
// empty cells by then.
bool HoldsColourBall(const EliminateGrid& grid) {
    return grid.GetMatchItem()->GetItemType() == EliminateItemType::Exchange;
}

} // namespace

// A null cell gives false, so callers can pass on whatever was picked without testing it first.
bool EliminateManager::IsOnCurrentPage(GridHandle grid) const {
    return grid && grid->GetParentPage() == currentPage;
}

// The tests run from left to right and stop at the first that refuses. IsRefreshing(true) passes a
// reset request to the reactions, so it is reached only for two different cells on the current
// page.
bool EliminateManager::MaySwitch(GridHandle fromG, GridHandle toG, bool isTutoralSwitch) {
    if (!IsOnCurrentPage(fromG) || !IsOnCurrentPage(toG) || fromG == toG || IsRefreshing(true))
        return false;
    if (gamingUI->IsHammerClicked() || gamingUI->IsCrossClicked() || IsGameWin() || isLose)
        return false;
    // The hand's cells were tapped one after the other, and the board may have moved on since the first.
    const auto isFree = [](GridHandle grid) { return grid->GetMatchItem() && !grid->GetMatchItem()->IsItemBusy(); };
    if (!isFree(fromG) || !isFree(toG) || (IsHandClicked() && gamingUI->IsUsingProp()))
        return false;
    // A tutorial swap skips only this last filter; all the tests above still bind it. For other
    // swaps the order of the cells counts, since fromG is asked about as index 0 and toG as index
    // 1.
    return isTutoralSwitch || (tutoral->IsInteractGrid(fromG, 0, false) && tutoral->IsInteractGrid(toG, 1, false) &&
                               !(ShouldTutoral() && IsPageBusyWithNoFlyingInfo()));
}

// Swaps the middle-layer pieces of two cells in the model, with no animation of its own. A second
// call with the same cells puts the pieces back.
void EliminateManager::ExchangeItems(GridHandle a, GridHandle b, bool shouldCentreA, bool shouldCentreB) {
    // Both pieces are read before either cell is emptied, otherwise the second one placed would be
    // lost. Both cells are then emptied before either is filled, so no piece belongs to two cells
    // at once.
    const auto fromA = a->GetMatchItem();
    const auto fromB = b->GetMatchItem();
    a->RemoveItem(EliminateLayer::Middle, true);
    b->RemoveItem(EliminateLayer::Middle, true);
    a->ReplaceItem(fromB, false, shouldCentreA, true);
    b->ReplaceItem(fromA, false, shouldCentreB, true);
}

EliminateReactInfo EliminateManager::CombineSwitched(GridHandle fromG, GridHandle toG) {
    // A colour ball chooses its cells, so it must see the board as it will be after the swap.
    const bool looksAhead = HoldsColourBall(*fromG) || HoldsColourBall(*toG);
    if (looksAhead)
        ExchangeItems(fromG, toG, false, false);
    // While looking ahead, the piece found in toG is the one that came from fromG, so the two
    // arguments trade places compared with a swap without a colour ball.
    auto combination = rules->Combine(toG->GetMatchItem(), fromG->GetMatchItem());
    // Undoes the trial swap, because the animation has yet to start and its callback does the real
    // exchange.
    if (looksAhead)
        ExchangeItems(fromG, toG, false, false);
    return combination;
}

// The callback keeps its own copies of the cells and the combination, since it runs after this
// method has returned. Until then the model still has both pieces in their old cells.
void EliminateManager::TrySwitch(GridHandle fromG, GridHandle toG, bool isTutoralSwitch) {
    if (!MaySwitch(fromG, toG, isTutoralSwitch))
        return;
    const auto combination = CombineSwitched(fromG, toG);
    const bool isOneWay = EliminateRule::IsUniDirectionCombine(combination);
    const bool isByHand = IsHandClicked();
    if (isByHand)
        gamingUI->PlaySwitchHandAnimation(fromG, toG);
    PlaySound(EliminateSoundType::SwitchFail, fromG->Position());
    // A swap by hand waits 0.6 for the hand to take hold; a plain one starts at once.
    reactions->Switch(fromG, toG, isOneWay, isByHand ? HAND_DELAY : NO_DELAY, [=, this] {
        if (isOneWay) {
            OnOneWaySwitchDone(fromG, toG, combination);
            // Two special pieces fired together cost a move, so the hand goes back to its shelf unspent.
            if (isByHand)
                gamingUI->PutHandAway();
            return;
        }
        // A swap by hand is not undone when it makes no match, so the hand counts as used either
        // way.
        OnSwitchDone(fromG, toG, combination, isByHand);
        if (isByHand)
            gamingUI->HandSwitchSucceed();
    });
}

void EliminateManager::OnOneWaySwitchDone(GridHandle fromG, GridHandle toG, const EliminateReactInfo& combination) {
    // The piece that fires must stand in toG. If it was dragged there from fromG the exchange puts
    // it in place; if it was in toG all along, nothing moves.
    if (combination.propItem->GetContainGrid() != toG)
        ExchangeItems(fromG, toG, false, true);
    reactions->GrassSpread({toG, fromG});
    reactions->PropReactions({combination}, NO_DELAY);
    InteractSucceed();
    statistics->AddReactCount(ToInt(combination.reactType), 1);
}

void EliminateManager::OnSwitchDone(GridHandle fromG, GridHandle toG, const EliminateReactInfo& combination,
                                    bool isByHand) {
    ExchangeItems(fromG, toG);
    // Both ends are matched after the exchange, and those of toG come first in the joined list. So
    // matches.front() belongs to toG if it made a match, and to fromG otherwise.
    const ReactList atSource = rules->MatchSynthetic(fromG);
    ReactList matches = rules->MatchSynthetic(toG);
    matches.insert(matches.end(), atSource.begin(), atSource.end());

    // This path leaves before InteractSucceed, so no move is charged and no end of turn is due. It
    // therefore has to ask for the board scan itself.
    if (isByHand) {
        reactions->SyntheticReactions(matches, NO_DELAY);
        CheckGridsReactions();
        return TryExitMoves({toG, fromG});
    }

    const bool hasMatched = IsSwitchEffect(fromG, toG, matches);
    const bool hasCombined = combination.reactType != EliminateReactType::none;
    // Nothing has been charged yet, so the swap can still be taken back for free.
    if (!hasMatched && !hasCombined)
        return SwitchBack(fromG, toG);

    if (hasCombined)
        reactions->GrassSpread({toG, fromG});
    // Only the first match is joined with the combination. The scan requested by InteractSucceed
    // can pick up another that is still on the board.
    if (hasMatched && hasCombined) {
        reactions->SyntheticAndPropReactions(combination, matches.front());
        statistics->AddReactCount(ToInt(combination.reactType), 1);
    } else if (hasMatched) {
        reactions->SyntheticReactions(matches, NO_DELAY);
    } else {
        reactions->PropReactions({combination}, NO_DELAY);
    }
    InteractSucceed();
    TryExitMoves({toG, fromG});
    if (hasMatched)
        PlayComboSound();
}

// The model already holds the swapped state, so the animation runs from toG to fromG and the
// pieces return to their cells when it ends. Falling and hints are then looked at again.
void EliminateManager::SwitchBack(GridHandle fromG, GridHandle toG) {
    reactions->Switch(toG, fromG, false, NO_DELAY, [=, this] {
        ExchangeItems(fromG, toG);
        shouldHint = shouldCheckFall = true;
    });
    PlaySound(EliminateSoundType::SwitchFail, fromG->Position());
}

void EliminateManager::TryExitMoves(const GridList& grids) {
    for (const auto& grid : grids)
        mover->TryExitMove(grid->GetMatchItem());
}

void EliminateManager::TryDoubleTap(GridHandle tapG) {
    if (!IsOnCurrentPage(tapG) || IsRefreshing(true) || gamingUI->IsFunctionButtonClicked())
        return;
    if (!MayTouch(tapG, true) || (ShouldTutoral() && IsPageBusyWithNoFlyingInfo()))
        return;
    const auto reaction = rules->Combine(tapG->GetMatchItem());
    // A piece with no reaction of its own leaves the answer to its cell, and no move is charged.
    if (reaction.reactType == EliminateReactType::none)
        return tapG->OnDoubleTapWithNoReact();
    reactions->PropReactions({reaction}, NO_DELAY);
    InteractSucceed();
}

// Charges one move: with 10 left, the counter shows 9 and the used count rises by one. The flag
// stays set until an idle frame ends the turn, and player input is frozen until the turn's data is
// reset.
void EliminateManager::InteractSucceed() {
    // Two swaps can be under way together, and each move gets its own end of turn.
    if (interactSucceed)
        OnOneInteractionDone();
    interactSucceed = true;
    interaction->SetFreezeInteraction(true);
    AddInteractionCount(-1);
    ++interactionUsedCount;
    CheckGridsReactions();
    HideTutoral();
}

} // namespace EliminateModule
