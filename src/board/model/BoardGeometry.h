#pragma once

#include "board/model/level/EliminateConst.h"
#include "board/model/level/EliminateEnums.h"
#include "engine/core/Math.h"

// Directions of the board as vectors and angles of the world.
namespace EliminateModule {

inline engine::Vec2 UnitVector(EliminateGridDirection direction) {
    const auto step = StepOf(direction);
    return {step.w, step.h};
}

// From one cell's centre to its neighbour's.
inline engine::Vec2 CellStep(EliminateGridDirection direction) {
    return UnitVector(direction) * EliminateConst::GRID_SIDE_SIZE;
}

// Turns a picture that points down, such as an exit's arrow, along the direction.
constexpr float AngleFromDown(EliminateGridDirection direction) {
    constexpr float angles[] = {180, 0, -90, 90, 0};
    return angles[Index(direction)];
}

constexpr engine::Vec2 BezierPoint(engine::Vec2 start, engine::Vec2 corner, engine::Vec2 end, float rate) {
    const auto a = start + (corner - start) * rate;
    const auto b = corner + (end - corner) * rate;
    return a + (b - a) * rate;
}

} // namespace EliminateModule
