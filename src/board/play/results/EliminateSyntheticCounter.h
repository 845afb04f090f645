#pragma once

#include "board/model/level/EliminateItemType.h"

namespace EliminateModule {

// The special pieces that matches have created in a level.
struct EliminateSyntheticCounter {
    int missleCount = 0;
    int horizonCount = 0;
    int verticalCount = 0;
    int bombCount = 0;
    int exchangeCount = 0;

    // Only the five uncoloured special kinds count.
    void AddCount(EliminateItemType kind, int count);
    void GetCounts(int& missle, int& horizon, int& vertical, int& bomb, int& exchange) const;
    int TotalCount() const { return missleCount + horizonCount + verticalCount + bombCount + exchangeCount; }
    void ResetCounts() { *this = {}; }
};

} // namespace EliminateModule
