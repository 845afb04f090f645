#pragma once

#include "board/model/BoardHandles.h"
#include "engine/scene/Component.h"

namespace EliminateModule {

// One piece of a train's rails. Its children are the rail shapes, of which it shows the one that joins the cell's two
// neighbours on the path.
class EliminateTrainPath : public engine::Component {
public:
    // The offsets lead from the cell to those neighbours; at an end of the path one of them is (0, 0).
    void SetTrainPath(GridHandle grid, int preDiffH, int preDiffW, int nextDiffH, int nextDiffW);
    static int GetDirectionIndex(int hDiff, int wDiff);
};

} // namespace EliminateModule
