#pragma once

#include "board/model/level/EliminateItemType.h"
#include "board/play/results/CollectionInfo.h"
#include "engine/render/Sprite.h"

#include <map>
#include <vector>

namespace EliminateModule {

// One target of a level: how many it asked for, and how many were still wanted when the record was made.
struct TargetCollectInfo {
    EliminateItemType ItemType = EliminateItemType::None;
    engine::Sprite Icon{};
    int TotalCount = 0;
    int Count = 0;
};

// The result of a level: a snapshot that later play does not change.
struct EliminateStatisticsData {
    using Counter = std::map<int, int>;

    Counter itemDestroyCounter{}; // by the origin kind of the item
    Counter reactCounter{};       // by reaction kind; only what swaps of special pieces set off
    EliminateModule::CollectionCounter CollectionCounter{};
    int totalScore = 0;
    std::vector<TargetCollectInfo> TargetCollectInfos{};
    int LevelMoves = 0; // what the level gives, without moves added later
    int LevelMovesUsed = 0;
    int Level = 0;

    int GetTotalScore() const { return totalScore; }
    void SetTotalScore(int score) { totalScore = score; }
    int GetItemEliminateCount(int kind) const { return ExistsItemType(kind) ? itemDestroyCounter.at(kind) : 0; }
    bool ExistsItemType(int kind) const { return itemDestroyCounter.contains(kind); }
    int GetReactEliminateCount(int kind) const { return ExistReactType(kind) ? reactCounter.at(kind) : 0; }
    bool ExistReactType(int kind) const { return reactCounter.contains(kind); }
    const Counter& ItemDestroyCounterEnumerator() const { return itemDestroyCounter; }
    const Counter& ReactCounterEnumerator() const { return reactCounter; }
};

} // namespace EliminateModule
