/*
 * Does everything that falls between one turn and the next. OnOneInteractionDone spreads viruses,
 * gives praise and counts down timed pieces at once, then sets the roads moving. Only when the
 * roads are done do the ghosts jump and the turn's records get cleared, which also lets the player
 * move again.
 */
#include "board/model/BoardRoutines.h"
#include "board/model/cells/EliminateGrid.h"
#include "board/model/cells/EliminatePage.h"
#include "board/model/cells/EliminateRoad.h"
#include "board/model/cells/EliminateRoadTransfer.h"
#include "board/model/effects/EliminatePopBase.h"
#include "board/model/items/EliminateItem.h"
#include "board/play/EliminateInteraction.h"
#include "board/play/EliminateManager.h"
#include "board/play/movement/EliminateMove.h"
#include "board/rules/EliminateRule.h"
#include "board/rules/reactions/EliminateReact.h"

#include <algorithm>

namespace EliminateModule {

using namespace engine;

void EliminateManager::OnOneInteractionDone() {
    // A virus that was hurt in this turn does not spread.
    if (std::ranges::none_of(healthReducedInThisTurn, EliminateRule::IsVirus))
        reactions->VirusSpread(true);
    if (std::ranges::none_of(healthReducedInThisTurn, EliminateRule::IsUnderVirus))
        reactions->UnderVirusSpread();
    reactions->SpreadOneInteractionDoneEvent();
    ShowTutoral(true, 0);
    // Praise depends on comboCount, so it has to come before ResetRoundDataCache sets that to
    // zero.
    ShowPraise();
    ReducedItemsLife();
    StartRoadTransfer([this] {
        AllGhostsSwitch();
        ResetRoundDataCache();
        CheckFall();
    });
}

// Lifts the freeze that InteractSucceed put on input, so until this has run the player cannot
// start the next move.
void EliminateManager::ResetRoundDataCache() {
    destroyedTypesInThisTurn.clear();
    healthReducedInThisTurn.clear();
    shouldHint = true;
    comboCount = 0;
    interaction->SetFreezeInteraction(false);
}

void EliminateManager::ShowPraise() {
    using enum EliminateSoundType;
    // A single cascade earns nothing. Two give a small praise, three a bigger one, and four or
    // more the biggest.
    if (isWin || comboCount < 2)
        return;
    if (comboCount == 2) {
        constexpr EliminateSoundType voices[] = {PraiseCool, PraiseGood, PraiseGenius};
        // Wraps the index round the available praises: with 3 of them, index 3 becomes 0. The test
        // guards against a division by zero when there are none.
        if (pop->CoolCount() > 0)
            coolIndex %= pop->CoolCount();
        // There are only three voices, so praises beyond the third are shown without one.
        if (coolIndex < std::ssize(voices))
            PlaySound(voices[coolIndex]);
        pop->Cool(coolIndex++);
    } else if (comboCount == 3) {
        PlaySound(PraiseBigCool);
        pop->BigCool();
    } else {
        PlaySound(PraiseSuperCool);
        pop->SuperCool();
    }
}

// Takes one round off each piece that counts down by rounds, and stops at zero: 2 becomes 1, and 0
// stays 0.
void EliminateManager::ReducedItemsLife() {
    for (const auto& grid : GetCurrentGrids())
        for (const auto& item : grid->GetAllItems())
            if (item && item->CountdownLifeOneRound() && item->CountDownLife() > 0)
                item->SetCountDownLife(item->CountDownLife() - 1);
}

bool EliminateManager::IsRoadTransfering() const {
    return currentPage &&
           std::ranges::any_of(currentPage->GetRoads(), [](const auto& road) { return road->IsTransfering(); });
}

// Completes when the last road of the page reports.
void EliminateManager::StartRoadTransfer(std::function<void()> onComplete) {
    const auto& roads = currentPage->GetRoads();
    // With no roads nobody would report back, and the turn would never finish, so the callback
    // runs at once.
    if (roads.empty())
        return onComplete();
    for (const auto& road : roads)
        road->StartTransfer([this, onComplete, isLast = road == roads.back()](EliminateRoad& reporter, bool) {
            // The road has changed which pieces stand in its cells, so each one is checked for an
            // exit, and falls and matches are looked for again.
            for (int i = 0; i < reporter.TransferCount(); ++i)
                mover->TryExitMove(reporter.GetTransfer(i)->OriginGrid()->GetMatchItem());
            CheckFall();
            CheckGridsReactions();
            if (isLast)
                onComplete();
        });
}

// Dying ghosts are left out, so a piece on its way off the board is not made to jump.
ItemList EliminateManager::GetGhosts() const {
    ItemList ghosts = GetAllMatchItems();
    std::erase_if(ghosts, [](const ItemHandle& item) { return item->GetItemType() != Kind::Ghost || item->IsDying(); });
    return ghosts;
}

void EliminateManager::AllGhostsSwitch() {
    ghostSwitchingCount = 0;
    for (const auto& ghost : GetGhosts()) {
        if (rules->IsTheTopGrid(ghost->GetContainGrid()))
            return ghost->SetMissionAccomplished(true);
        GhostSwitch(ghost->GetContainGrid());
    }
}

// A ghost with no cell to jump to stays where it is and is not counted. Otherwise the count goes
// up now and down again in the callback, which makes the pieces really change cells.
void EliminateManager::GhostSwitch(GridHandle grid) {
    const auto above = rules->FindTopSwitchGrid(grid, EliminateConst::GHOST_JUMP_DISTANCE);
    if (!above)
        return;
    PlaySound(EliminateSoundType::SwitchFail, grid->Position());
    ++ghostSwitchingCount;
    reactions->Switch(grid, above, false, NO_DELAY, [=, this] {
        ExchangeItems(grid, above);
        // Only the cell the ghost has left is matched at once, as another piece has just landed
        // there. The scan requested below covers the rest of the board.
        if (const ReactList matches = rules->MatchSynthetic(grid); !matches.empty()) {
            reactions->SyntheticReactions(matches, NO_DELAY);
            PlayComboSound();
        }
        CheckFall();
        CheckGridsReactions();
        TryExitMoves({grid, above});
        // Lowered last, after the follow-up work has been requested, so the jump does not count as
        // over too early.
        --ghostSwitchingCount;
    });
}

} // namespace EliminateModule
