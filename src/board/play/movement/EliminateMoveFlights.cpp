/*
 * Moves single objects along curves, each flight being a coroutine that waits, poses, moves and
 * reports. BezierMove, MissleBezierMove and ShakeFly differ in their lead-in and in the pose they
 * hand to Fly, which owns the clock, the path and the shadow; RotateFly steers by itself. The
 * listener hears false on the frames under way, during the delay too, and true once on arrival. As
 * the object may vanish between frames, it is tested again after a wait before it is used.
 */
#include "board/model/BoardGeometry.h"
#include "board/play/movement/EliminateMove.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"

namespace EliminateModule {

using namespace engine;

namespace {

constexpr float START_TIME_SCALE = 4;
// The floor keeps the elapsed time growing. From a scale of 4 it is reached after 3.25 s, when
// about 6.7 of the time cost has passed; a longer flight crawls on from there.
constexpr float LOWEST_TIME_SCALE = 0.1f;
constexpr float TIME_DECELERATION = 1.2f;
// The shadow strays this way in mid-flight, as if the object were high above the board.
constexpr Vec2 SHADOW_CORNER{2.54f, -3.81f};

bool IsThere(const ObjectHandle& object) {
    return object && object->IsActive();
}

Routine Delay(float delay, FlightListener report) {
    // A delay of 0 or less neither waits nor reports.
    while (delay > 0) {
        delay -= Time::Delta();
        Tell(report, false);
        co_await NextFrame();
    }
}

// Pictures point up.
void Face(Object& object, Vec2 point) {
    // Has to run before the object is moved to the point; afterwards the difference is zero and
    // has no direction.
    object.SetRotation(AngleOf(point - object.Position()) - 90);
}

} // namespace

// `pose` turns and scales the object before it is moved to the point.
Routine EliminateMove::Fly(ObjectHandle object, Path path, Curve progress, float timeCost, float timeScale,
                           std::function<void(Vec2, float)> pose, FlightListener report) {
    auto shadow = object->Find("shadow");
    if (!shadow)
        shadow = object->Find("pivot/shadow");
    object->SetActive(true);
    for (float elapsed = Time::Delta() * timeScale; elapsed < timeCost && IsThere(object);) {
        const float rate = elapsed / timeCost;
        const Vec2 point = BezierPoint(path.start, path.corner, path.end, progress.Evaluate(rate));
        pose(point, rate);
        object->SetPosition(point);
        // Half way along, the offset is half the corner, (1.27, -1.905), and it is zero at both
        // ends. It follows the plain rate, not the progress curve.
        if (shadow)
            shadow->SetPosition(point + BezierPoint(Vec2(0), SHADOW_CORNER, Vec2(0), rate));
        elapsed += Time::Delta() * timeScale;
        timeScale = std::max(timeScale - TIME_DECELERATION * Time::Delta(), LOWEST_TIME_SCALE);
        Tell(report, false);
        co_await NextFrame();
    }
    if (!IsThere(object))
        co_return;
    // The loop stops short of the full time cost, so the end point is set outright.
    object->SetPosition(path.end);
    Tell(report, true);
}

Routine EliminateMove::BezierMove(ObjectHandle object, Path path, float timeCost, float delay, bool shouldRotate,
                                  float cornerScale, FlightListener report) {
    if (!object)
        co_return;
    // Placed before the delay, so the object waits at the start. MissleBezierMove leaves its
    // object where it is until the delay is over.
    object->SetPosition(path.start);
    co_await Delay(delay, report);
    if (!object)
        co_return;
    // The starting scale is read after the delay. From 1 with a cornerScale of 2, the scale is 1.5
    // half way and 1 at the end.
    const auto pose = [=, this, startScale = object->LocalScale()](Vec2 point, float rate) {
        if (shouldRotate)
            Face(*object, point);
        else
            object->SetRotation(targetFlyAngle.Evaluate(rate));
        object->SetLocalScale(BezierPoint(startScale, Vec2(cornerScale), Vec2(1), rate));
    };
    co_await Fly(object, path, targetFlyCurve, timeCost, START_TIME_SCALE, pose, report);
}

Routine EliminateMove::MissleBezierMove(ObjectHandle object, Path path, float timeCost, float delay, bool shouldRotate,
                                        FlightListener report) {
    co_await Delay(delay, report);
    if (!object)
        co_return;
    object->SetPosition(path.start);
    const auto pose = [=, this](Vec2 point, float rate) {
        if (shouldRotate)
            Face(*object, point);
        else
            object->SetRotation(missleFlyCurve.Evaluate(rate));
        object->SetLocalScale(missleZCurve.Evaluate(rate));
    };
    // Longer ways start slower: a distance of 10 gives 3.8 instead of 4.
    const float timeScale = START_TIME_SCALE - 0.02f * Distance(path.start, path.end);
    co_await Fly(object, path, missleFlyCurve, timeCost, timeScale, pose, report);
}

Routine EliminateMove::ShakeFly(ObjectHandle object, float delay, float shakeTimeCost, float startAngle,
                                Vec2 startScale, float moveTimeCost, Path path, FlightListener report) {
    co_await Delay(delay, report);
    if (!object)
        co_return;
    object->SetPosition(path.start);
    object->SetLocalScale(startScale);
    object->SetActive(true);
    // The angle only picks the curve; it is not applied as a rotation.
    const Curve& shake = startAngle > 30 ? shakeFlyRotate90 : shakeFlyRotate;
    for (float rate = Time::Delta() / shakeTimeCost; rate < 1; rate += Time::Delta() / shakeTimeCost) {
        object->SetLocalScale(startScale * shakeFlyScale.Evaluate(rate));
        object->SetRotation(shake.Evaluate(rate));
        Tell(report, false);
        co_await NextFrame();
        // Existence alone is tested here, so a deactivated object shakes to the end and is dropped
        // just after the loop.
        if (!object)
            co_return;
    }
    if (!IsThere(object))
        co_return;
    // The pose below sets no rotation, so whatever the shake left has to be cleared here.
    object->SetRotation(0);
    const auto pose = [=, from = object->LocalScale()](Vec2, float rate) {
        object->SetLocalScale(Lerp(from, Vec2(1), rate));
    };
    co_await Fly(object, path, targetFlyCurve, moveTimeCost, START_TIME_SCALE, pose, report);
}

Routine EliminateMove::RotateFly(ObjectHandle object, float startRadians, Vec2 end, float speed, float delay,
                                 FlightListener report) {
    constexpr float TURN_SPEED = 0.6f * Pi, RADIUS = EliminateConst::GRID_SIDE_SIZE, DASH_ACCELERATION = 1.2f;
    co_await Delay(delay, report);
    if (!IsThere(object))
        co_return;

    // Half a turn out to the full radius, then on until the tangent leads to the end, if that lies outside the circle.
    const Vec2 centre = object->Position();
    float fullTurn = Pi;
    // From inside the circle no tangent leads to the end, and asin would get more than 1, so half
    // a turn has to do.
    if (const float distance = Distance(centre, end); distance >= RADIUS) {
        // With the end straight up at twice the radius and a start at 0, asin gives 30 degrees and
        // the direction adds 0. That is less than half a turn, so a whole one is added, which
        // makes 390.
        fullTurn = std::asin(RADIUS / distance) + Radians(AngleOf(end - centre) - 90) - startRadians;
        while (fullTurn < Pi)
            fullTurn += 2 * Pi;
    }
    for (float turned = 0; turned < fullTurn; turned += Time::Delta() * TURN_SPEED * speed) {
        const float radius = Lerp(RADIUS / 10, RADIUS, turned / Pi);
        const Vec2 point = centre + Rotated({radius, 0}, Degrees(startRadians + turned));
        Face(*object, point);
        object->SetPosition(point);
        Tell(report, false);
        co_await NextFrame();
        if (!IsThere(object))
            co_return;
    }

    const Vec2 dashStart = object->Position();
    Face(*object, end);
    // The share of the way covered in a second, before `speed`: 0.5 for a distance of 1.8. The 0.2
    // prevents a division by zero when the object is already at the end.
    float dashSpeed = 1 / (Distance(dashStart, end) + 0.2f);
    for (float rate = Time::Delta() * dashSpeed * speed; rate < 1; rate += Time::Delta() * dashSpeed * speed) {
        object->SetPosition(Lerp(dashStart, end, rate));
        dashSpeed += DASH_ACCELERATION * Time::Delta();
        Tell(report, false);
        co_await NextFrame();
        if (!IsThere(object))
            co_return;
    }
    Tell(report, true);
}

} // namespace EliminateModule
