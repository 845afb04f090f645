// The flight that the map's player icon and the home screen's hints share: along a line, bent to one side, with a
// change of size on the way.
#pragma once

#include "engine/animation/Curve.h"
#include "engine/core/Fields.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

#include <functional>

namespace Tessel::Framework::MatchGame {

struct CurvedFlight {
    float duration = 1;
    engine::Curve speedCurve;      // progress along the line
    engine::Curve pathYCurve{0.f}; // how far to the side, as a share of the flight's `bend`
    engine::Curve scaleCurve{1.f};

    // Reads the four fields above as fields of the flying component.
    void DescribeIn(engine::Fields& f);
    // Positions are local. The item ends exactly on `to`.
    engine::Routine Fly(engine::Handle<engine::Object> item, engine::Vec2 from, engine::Vec2 to, float bend) const;

    // The unit vector at a right angle to `v` that points upwards; to the left when `v` is upright.
    static engine::Vec2 GetVerticalVector(engine::Vec2 v);
};

} // namespace Tessel::Framework::MatchGame
