/*
 * Decides how a level ends and carries it through to the listeners. A win is latched by IsGameWin,
 * shown by a banner and followed by bonus rounds that IsWinLooping steps until nothing is left or
 * a tap cuts them short; CallBonusDone then reports it. A loss is found by TestLose and reported
 * after a delay, during which a late win or ContinueGame can still cancel it. The win flags set
 * here last until Close clears them.
 */
#include "board/model/BoardRoutines.h"
#include "board/model/cells/EliminateGrid.h"
#include "board/model/effects/EliminatePopBase.h"
#include "board/model/items/EliminateItem.h"
#include "board/play/EliminateInteraction.h"
#include "board/play/EliminateLevelSetupInfo.h"
#include "board/play/EliminateManager.h"
#include "board/play/boosters/EliminateMagicCharge.h"
#include "board/play/lose/GameLoseHandlerBase.h"
#include "board/play/movement/EliminateMove.h"
#include "board/play/results/GameScorer.h"
#include "board/presentation/hud/EliminateCoverUI.h"
#include "board/presentation/hud/EliminateGamingUI.h"
#include "board/presentation/scenery/EliminateBackground.h"
#include "board/presentation/scenery/GameMissionCompleteAnimation.h"
#include "board/presentation/texts/EliminateLocalizedText.h"
#include "board/rules/EliminateRule.h"
#include "board/rules/reactions/EliminateReact.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <utility>

namespace EliminateModule {

using namespace engine;

namespace {

constexpr float BONUS_START_DELAY = 0.25f;
constexpr float BONUS_STAGGER = 0.5f;
constexpr float WON_EVENT_DELAY = 1.2f;
constexpr float NO_MOVES_EVENT_DELAY = 1;
// Added to the bonus count, not to the score, when the setup says the level had not been won
// before.
constexpr int FIRST_WIN_BONUS = 20;

} // namespace

// More than a query: the first call that finds the targets met starts the win. After that isWin
// stays true and StartWin is not entered again.
bool EliminateManager::IsGameWin() {
    if (!isWin && IsPlaying() && gamingUI->IsWinned())
        StartWin();
    return isWin;
}

// isWin has to be set before the event at the end is raised, because SkipSettlement adds the bonus
// for spare moves and special pieces only when it is true.
void EliminateManager::StartWin() {
    isWin = isWinLoop = true;
    // The board keeps running after a loss, and may yet reach the targets before the loss is reported.
    if (loseCountdown) {
        // Stopping the routine keeps OnGameLosed from being told after the win.
        loseCountdown.Stop();
        SetLose(false);
    }
    HideGridClickedHint();
    for (const auto& item : GetAllMatchItems())
        item->HideCollection();
    // A skipped banner starts no bonus time, so canSkipWinLopping stays false and the tap panel is
    // not shown.
    const auto onBannerDone = [this](bool wasSkipped) {
        if (!wasSkipped)
            StartBonusTime();
    };
    gameMissionCompleteAnimation->PlayMissionCompletedAnimation(onBannerDone, coverUI->Rectangle());
    EliminateLocalizedText::TranslateAll(coverUI->Owner(), *localization);
    OnGameWinning.Raise(SkipSettlement());
}

// Opens the stage in which a tap may end the show. Both delays are set here: the first holds back
// the opening bonus round, the second is what CallBonusDone waits before the win is reported.
void EliminateManager::StartBonusTime() {
    canSkipWinLopping = true;
    gamingUI->SetTapToContinuePanelActive(true);
    winDelayBonusTime = BONUS_START_DELAY;
    winDelayCallBackTime = WON_EVENT_DELAY;
    comboCount = 0;
    pop->BonusTime();
    mover->HideHint();
}

// False once bonus time is over.
bool EliminateManager::IsWinLooping(float dt) {
    // Counts down on every call, even those that return early, so a refresh of the board uses up
    // part of the delay.
    winDelayBonusTime -= dt;
    if (IsRefreshing(true))
        return true;
    if (EliminateInteraction::WinInteraction()) {
        // A tap that falls between the end of the banner and the start of bonus time is ignored.
        // While the banner plays, or once bonus time has begun, it ends the loop.
        if (!canSkipWinLopping && !gameMissionCompleteAnimation->IsPlaying())
            return true;
        gameMissionCompleteAnimation->OnInteraction();
        BreakBonuesTime();
        return false;
    }
    if (!canSkipWinLopping) {
        // What the winning move set off ends under the banner.
        if (IsPageFallingFinished() && !IsGridsFallLocked())
            OnWinGoesOn.Raise(SkipSettlement());
        return true;
    }
    // The next round waits until the last one has settled, otherwise matches would be searched on
    // a board still in motion.
    if (reactions->IsWinPropReact() || winDelayBonusTime > 0 || IsPageBusyWithNoFlyingInfo())
        return true;
    OnWinGoesOn.Raise(SkipSettlement());
    return PlayBonusRound();
}

// First the matches, then the special pieces, then the spare moves. False when nothing is left.
bool EliminateManager::PlayBonusRound() {
    // A round that finds matches stops here, so special pieces go off only on a board without
    // matches. Each such round raises comboCount, which StartBonusTime set to zero.
    if (const ReactList matches = rules->MatchSynthetic(); !matches.empty()) {
        reactions->SyntheticReactions(matches, NO_DELAY);
        PlayComboSound();
        ++comboCount;
        return true;
    }

    ReactList specials;
    for (const auto& item : GetAllMatchItems())
        if (auto reaction = rules->Combine(item); reaction.reactType != EliminateReactType::none)
            specials.push_back(std::move(reaction));
    if (!specials.empty())
        reactions->PropReactions(specials, BONUS_STAGGER);

    // The exchange lets the spare moves be turned into pieces once per level. The first round
    // without matches goes on below and returns true; later ones end here and ask whether anything
    // still falls.
    if (std::exchange(isWinInteractToPropDone, true))
        return mover->IsSomethingFalling() || IsGridsFallLocked();
    // One cell is requested per spare move, so 5 moves ask for 5 cells. The counter is not lowered
    // here but in OnMoveChangeToProp, one move at a time.
    if (const auto grids = rules->GetCanGenerateGrids(gamingUI->InteractionCountDown()); grids && !grids->empty())
        reactions->SetInteractionToProps(*grids);
    return true;
}

void EliminateManager::OnMoveChangeToProp() {
    // A tap has paid for all the moves already.
    if (isWinBonusTimeEnd)
        return;
    if (const int moves = gamingUI->InteractionCountDown(); moves > 0)
        gamingUI->SetInteractionCountDown(moves - 1);
    gameScorer->CalculMoveToPropScore();
}

// Pays at once for what the bonus rounds would have used up. With a bonus count of 10, 3 special
// pieces and 4 moves it becomes 17. Clearing the callback delay makes CallBonusDone report without
// the 1.2 second wait.
void EliminateManager::BreakBonuesTime() {
    const int specials = rules->CountGridsPropBonus();
    const int moves = gamingUI->InteractionCountDown();
    gamingUI->SetBonusCount(gamingUI->BonusCount() + specials + moves);
    gameScorer->CalculateBreakBonusScore(moves, specials);
    winDelayCallBackTime = NO_DELAY;
}

// Statistics as they would stand if the bonus were cut short now. The extra score goes into the
// returned data, and it is left out once bonus time has been settled, so that it is not added
// twice.
EliminateStatisticsData EliminateManager::SkipSettlement() {
    EliminateStatisticsData data = InstantiateStatisticsData();
    if (isWin && !isWinBonusTimeEnd)
        data.SetTotalScore(data.GetTotalScore() +
                           gameScorer->BreakBonusScore(gamingUI->InteractionCountDown(), rules->CountGridsPropBonus()));
    return data;
}

// Can be called repeatedly: the exchange lets the first call alone pay the bonus, and later calls
// just return the statistics. The payment comes first so that those figures can include it.
EliminateStatisticsData EliminateManager::SettleBonusTime() {
    if (!std::exchange(isWinBonusTimeEnd, true)) {
        isWinLoop = false;
        BreakBonuesTime();
    }
    return InstantiateStatisticsData();
}

Routine EliminateManager::CallBonusDone() {
    isWinLoop = false;
    isWinBonusTimeEnd = true;
    gamingUI->SetTapToContinuePanelActive(false);
    co_await Wait(winDelayCallBackTime);
    HideGame();
    MuteBackgroundMusic();
    TriggerGameWinnedEvent();
}

void EliminateManager::HideGame() {
    gamingUI->HideUI();
    background->Hide();
    magicCharge->Hide();
}

// The first-win bonus is added before the statistics are gathered for the listeners.
void EliminateManager::TriggerGameWinnedEvent() {
    if (!setup->IsWinned)
        gamingUI->SetBonusCount(gamingUI->BonusCount() + FIRST_WIN_BONUS);
    Tell(listeners.OnGameWinned, 0, InstantiateStatisticsData());
}

// Being out of moves or matches takes precedence over the handlers. Among these the first in
// priority order that reports a loss wins, and it does its own display; the delayed event below is
// for the no-moves case.
void EliminateManager::TestLose() {
    if (isLose)
        return;
    const auto handler = std::ranges::find_if(gameLoseHandlers, &GameLoseHandlerBase::IsLose);
    const bool hasNoMove = refreshGridFaild || gamingUI->IsLosed();
    if (!hasNoMove && handler == gameLoseHandlers.end())
        return;
    SetLose(true);
    MuteBackgroundMusic();
    if (!hasNoMove)
        return (*handler)->DisplayGameOver();

    StartDelayCallLoseEvent(EliminateLoseType::NoMoreMoves, NO_MOVES_EVENT_DELAY);
    if (!refreshGridFaild)
        return pop->NoMoreMove();
    pop->NoMoreMatch();
    Tell(listeners.RefreshToMany);
}

// Raises the event only on a change, and before the field is written, so a listener that reads
// isLose still sees the old value.
void EliminateManager::SetLose(bool value) {
    if (value != isLose)
        OnGameLoseChanged.Raise(value);
    isLose = value;
}

void EliminateManager::StartDelayCallLoseEvent(EliminateLoseType loseType, float delay) {
    loseCountdown = StartRoutine(DelayCallLoseEvent(loseType, delay));
}

Routine EliminateManager::DelayCallLoseEvent(EliminateLoseType loseType, float delay) {
    co_await Wait(delay);
    // The handle is emptied before the listeners hear of the loss, so from then on StartWin finds
    // no countdown to cancel.
    loseCountdown = {};
    TriggerGameLosedEvent(loseType);
}

void EliminateManager::TriggerGameLosedEvent(EliminateLoseType loseType) {
    Tell(listeners.OnGameLosed, GetEliminateLoseInfo(loseType));
}

// Takes back a loss so that play can go on. The failed-refresh flag must be cleared too, or the
// next TestLose would end the game again. If a handler throws, the handlers after it are not run
// and the caller gets false, although the loss is already withdrawn.
bool EliminateManager::ContinueGame() {
    loseCountdown.Stop();
    SetLose(false);
    refreshGridFaild = false;
    try {
        for (const auto& handler : gameLoseHandlers)
            handler->ContinueGame();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return false;
    }
    return true;
}

} // namespace EliminateModule
