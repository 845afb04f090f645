/*
 * Moves an object from one local point to another, sampling its three curves once a frame by the
 * share of the duration that has passed.
 */
#include "shell/ui/CurvedFlight.h"

#include "engine/core/Time.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

void CurvedFlight::DescribeIn(Fields& f) {
    f("duration", duration);
    f("speedCurve", speedCurve);
    f("pathYCurve", pathYCurve);
    f("scaleCurve", scaleCurve);
}

Routine CurvedFlight::Fly(Handle<Object> item, Vec2 from, Vec2 to, float bend) const {
    const Vec2 side = GetVerticalVector(to - from) * bend;
    // A duration of zero or less skips the loop, and with it the division; the item then goes
    // straight to its end state.
    for (float elapsed = 0; duration > 0 && elapsed <= duration; elapsed += Time::Delta()) {
        const float share = elapsed / duration;
        item->SetLocalScale(scaleCurve.Evaluate(share));
        item->SetLocalPosition(Lerp(from, to, speedCurve.Evaluate(share)) + side * pathYCurve.Evaluate(share));
        co_await NextFrame();
    }
    item->SetLocalScale(scaleCurve.Evaluate(1));
    item->SetLocalPosition(to);
}

Vec2 CurvedFlight::GetVerticalVector(Vec2 v) {
    if (v.x == 0)
        return {-1, 0};
    // For (3, 4) this gives (-0.8, 0.6), and for (-3, 4) it gives (0.8, 0.6).
    return Normalized(v.x > 0 ? Vec2(-v.y, v.x) : Vec2(v.y, -v.x));
}

} // namespace Tessel::Framework::MatchGame
