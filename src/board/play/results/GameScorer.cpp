/*
 * Adds points to a running total from item hits, converted moves and skipped bonus time, while
 * Update compares it with the total it last saw and raises one event for the difference.
 */
#include "board/play/results/GameScorer.h"

#include "board/rules/EliminateMoveConfig.h"

#include <algorithm>

namespace EliminateModule {

using namespace engine;

void GameScorer::HandleItemScore(EliminateItemType originKind, int comboCount) {
    const auto& config = EliminateMoveConfig::Instance();
    const float multiples[] = {1, config.combo2ScoreMultiple, config.combo3ScoreMultiple, config.combo4ScoreMultiple,
                               config.combo5ScoreMultiple};
    // A combo count of 0 gives 1, 1 gives the combo2 multiple, and 4 or more stay at combo5.
    const float multiple = multiples[std::clamp<int>(comboCount, 0, std::size(multiples) - 1)];
    // The cast drops fractions: 1.25 times 10 points adds 12.
    totalScoreOnThisGame += static_cast<int>(multiple * static_cast<float>(GetItemScore(originKind)));
}

void GameScorer::CalculMoveToPropScore() {
    CalculateBreakBonusScore(1, 0);
}

void GameScorer::CalculateBreakBonusScore(int moves, int bonusValue) {
    totalScoreOnThisGame += BreakBonusScore(moves, bonusValue);
}

int GameScorer::BreakBonusScore(int moves, int bonusValue) const {
    return bonusValue * GetItemScore(EliminateItemType::Bomb1) +
           moves * static_cast<int>(EliminateMoveConfig::Instance().movesChangeScore);
}

void GameScorer::Update() {
    // The old total is replaced before the event, so points a listener adds are reported by the
    // next Update.
    if (const int before = std::exchange(totalScoreOnThisGameOldValue, totalScoreOnThisGame);
        before != totalScoreOnThisGame)
        OnGameScoreChanged.Raise(before, totalScoreOnThisGame);
}

} // namespace EliminateModule
