#pragma once

#include "board/play/results/ItemScoreConfig.h"
#include "engine/core/Event.h"

namespace EliminateModule {

// The score of one level. However much happens in a frame, its listeners hear of it once.
class GameScorer {
public:
    explicit GameScorer(ItemScoreConfig config) : itemScoreConfig(std::move(config)) {}

    // An item of this origin kind lost a life, that deep in a cascade.
    void HandleItemScore(EliminateItemType originKind, int comboCount);
    // A spare move became a special piece.
    void CalculMoveToPropScore();
    // Pays at once for what the skipped rest of bonus time would have brought.
    void CalculateBreakBonusScore(int moves, int bonusValue);
    // What that pays, for spare moves and special pieces left on the board.
    int BreakBonusScore(int moves, int bonusValue) const;
    int GetItemScore(EliminateItemType kind) const { return itemScoreConfig.GetItemScore(kind); }
    void Update();

    int TotalScoreOnThisGame() const { return totalScoreOnThisGame; }

    // The total before, and now.
    engine::Event<int, int> OnGameScoreChanged;

private:
    ItemScoreConfig itemScoreConfig;
    int totalScoreOnThisGame = 0;
    int totalScoreOnThisGameOldValue = 0;
};

} // namespace EliminateModule
