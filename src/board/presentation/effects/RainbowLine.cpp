/*
 * Moves a line of three points from start to end and reports its arrival. `StartPos` and `EndPos`
 * must be set before `StartMove`, which puts all the points at the start. `OnFrame` then waits out
 * the delay, moves the head with the neck behind it, and raises the event once per run. The last
 * point stays at the start.
 */
#include "board/presentation/effects/RainbowLine.h"

#include "engine/core/Fields.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/scene/Object.h"

namespace EliminateModule {

using namespace engine;

ENGINE_COMPONENT(RainbowLine);

namespace {

constexpr int HEAD = 0, NECK = 1, POINT_COUNT = 3;
constexpr float ARRIVAL_DISTANCE = 0.3f;
constexpr float ARRIVED_TEXTURE_SPEED = -32;

} // namespace

void RainbowLine::Describe(Fields& f) {
    f("startPos", StartPos);
    f("endPos", EndPos);
    f("topDistance", topDistance);
    f("speedMultipler", speedMultipler);
    f("speedSlowdown", speedSlowdown);
}

void RainbowLine::Init() {
    // `StartMove` may run before the first frame; without this check the later call would set the
    // point count back to 0.
    if (lineRenderer)
        return;
    lineRenderer = Owner().Get<LineRenderer>();
    lineRenderer->SetPositionCount(0);
}

void RainbowLine::OnComplete(const Tracked* listener, std::function<void()> action) {
    onComplete.Subscribe(listener, std::move(action));
}

void RainbowLine::StartMove(float startDelay) {
    delay = startDelay;
    moving = true;
    Init();
    lineRenderer->SetPositionCount(POINT_COUNT);
    for (int point = 0; point < POINT_COUNT; ++point)
        lineRenderer->SetPosition(point, StartPos);
}

// One step can be longer than the arrival distance is wide, so having passed the end counts too.
bool RainbowLine::HasArrived() const {
    const Vec2 left = EndPos - lineRenderer->GetPosition(HEAD);
    return Length(left) <= ARRIVAL_DISTANCE || Dot(left, EndPos - StartPos) < 0;
}

void RainbowLine::OnFrame(float dt) {
    if (!moving)
        return;
    if (delay > 0) {
        delay -= dt;
    } else if (!HasArrived()) {
        speedMultipler -= dt * speedSlowdown;
        const Vec2 step = Normalized(EndPos - StartPos) * speedMultipler * dt;
        const Vec2 head = lineRenderer->GetPosition(HEAD) + step;
        lineRenderer->SetPosition(HEAD, head);
        // The neck waits until the tip is long enough. With the default speeds and frames of 0.02
        // s, the head is at 0.70 and then 1.39, so the neck first moves on the second step.
        if (const Vec2 neck = lineRenderer->GetPosition(NECK); Distance(head, neck) > topDistance)
            lineRenderer->SetPosition(NECK, neck + step);
    } else {
        // Cleared before the event, so that a listener can call `StartMove` again.
        moving = false;
        if (onComplete.HasListeners()) {
            Material(lineRenderer->SharedMaterial()).SetFloat("_Speed", ARRIVED_TEXTURE_SPEED);
            onComplete.Raise();
        }
    }
}

} // namespace EliminateModule
