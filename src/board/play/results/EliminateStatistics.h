/*
 * Sums destroyed items and reactions by kind while a level runs, and on request copies both maps
 * into a result together with the score, moves and level passed in.
 */
#pragma once

#include "board/play/results/EliminateStatisticsData.h"

namespace EliminateModule {

// The live counters of one level.
class EliminateStatistics {
public:
    void AddItemDestroyCount(EliminateItemType originKind, int count) {
        // The index operator starts a kind at zero on its first use; even a count of 0 then makes
        // ExistsItemType true.
        counters.itemDestroyCounter[static_cast<int>(originKind)] += count;
    }
    void AddReactCount(int reactKind, int count) { counters.reactCounter[reactKind] += count; }

    // Only the two counters are filled in.
    const EliminateStatisticsData& StatisticsData() const { return counters; }

    // Copies the counters, so later additions do not reach the result. TargetCollectInfos is left
    // empty.
    EliminateStatisticsData InstantiateStatisticsData(int level, int totalScore, int levelMoves, int movesUsed,
                                                      CollectionCounter collectionCounter) const {
        return {.itemDestroyCounter = counters.itemDestroyCounter,
                .reactCounter = counters.reactCounter,
                .CollectionCounter = collectionCounter,
                .totalScore = totalScore,
                .LevelMoves = levelMoves,
                .LevelMovesUsed = movesUsed,
                .Level = level};
    }

private:
    EliminateStatisticsData counters;
};

} // namespace EliminateModule
