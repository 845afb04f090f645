/*
 * Shows the track picture that joins a cell to its neighbours on the path, and attaches it to that
 * cell.
 */
#include "board/play/movement/EliminateTrainPath.h"

#include "board/model/cells/EliminateGrid.h"
#include "engine/scene/Object.h"

namespace EliminateModule {

using namespace engine;

ENGINE_COMPONENT(EliminateTrainPath);

namespace {

enum Side { Below = 2, Right = 8, Left = 16, Above = 64 };

constexpr struct {
    int sides;
    const char* name;
} SHAPES[] = {
    {Below, "conerUp"},
    {Above, "conerDown"},
    {Right, "conerLeft"},
    {Left, "conerRight"},
    {Below | Right, "leftTop"},
    {Below | Left, "rightTop"},
    {Above | Right, "leftBottom"},
    {Above | Left, "rightBottom"},
    {Left | Right, "centerTop"},
    {Below | Above, "leftMiddle"},
};

} // namespace

int EliminateTrainPath::GetDirectionIndex(int hDiff, int wDiff) {
    // Height wins when both differences are set. With neither set the result is 0, which adds no
    // side.
    if (hDiff != 0)
        return hDiff < 0 ? Below : Above;
    if (wDiff != 0)
        return wDiff < 0 ? Left : Right;
    return 0;
}

void EliminateTrainPath::SetTrainPath(GridHandle grid, int preDiffH, int preDiffW, int nextDiffH, int nextDiffW) {
    // A previous cell at h -1 and a next one at w 1 give 2 | 8 = 10, so leftTop shows. A
    // combination without an entry hides all the shapes.
    const int sides = GetDirectionIndex(preDiffH, preDiffW) | GetDirectionIndex(nextDiffH, nextDiffW);
    for (const auto& shape : SHAPES)
        Owner().Find(shape.name)->SetActive(shape.sides == sides);
    Owner().SetParent(grid->Owner());
    Owner().SetPosition(grid->Position());
}

} // namespace EliminateModule
