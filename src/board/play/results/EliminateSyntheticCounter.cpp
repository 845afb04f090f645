/*
 * Tallies created special pieces in one plain counter per kind, which AddCount raises and
 * GetCounts copies out together.
 */
#include "board/play/results/EliminateSyntheticCounter.h"

namespace EliminateModule {

void EliminateSyntheticCounter::AddCount(EliminateItemType kind, int count) {
    switch (kind) {
    case EliminateItemType::Missle: missleCount += count; break;
    case EliminateItemType::Horizon: horizonCount += count; break;
    case EliminateItemType::Vertical: verticalCount += count; break;
    case EliminateItemType::Bomb: bombCount += count; break;
    case EliminateItemType::Exchange: exchangeCount += count; break;
    // Other kinds are ignored, so a caller may pass whatever was created without checking it
    // first.
    default: break;
    }
}

void EliminateSyntheticCounter::GetCounts(int& missle, int& horizon, int& vertical, int& bomb, int& exchange) const {
    missle = missleCount;
    horizon = horizonCount;
    vertical = verticalCount;
    bomb = bombCount;
    exchange = exchangeCount;
}

} // namespace EliminateModule
