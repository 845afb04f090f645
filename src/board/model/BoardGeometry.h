#pragma once

#include "board/model/level/EliminateConst.h"
#include "board/model/level/EliminateEnums.h"
#include "engine/scene/Object.h"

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

// Puts an object on its parent's origin, unturned and unscaled.
inline void ResetLocalTransform(engine::Object& object) {
    object.SetLocalPosition({0, 0});
    object.SetLocalRotation(0);
    object.SetLocalScale(1);
}

// Hangs a marker on a cell, that far from its centre and turned by that angle.
inline void PlaceUnder(engine::Object& marker, engine::Object& cell, engine::Vec2 offset, float degrees = 0) {
    marker.SetParent(cell, engine::Keep::Local);
    marker.SetLocalPosition(offset);
    marker.SetLocalRotation(degrees);
}

inline engine::Vec2 BezierPoint(engine::Vec2 start, engine::Vec2 corner, engine::Vec2 end, float rate) {
    const auto a = start + (corner - start) * rate;
    const auto b = corner + (end - corner) * rate;
    return a + (b - a) * rate;
}

} // namespace EliminateModule
