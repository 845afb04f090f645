#include "activities/lottery/LotteryDial.h"

#include "engine/core/Fields.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

namespace {

// Long frames can brake past a standstill, and the dial would then never arrive.
constexpr float LeastSpeed = 120;

} // namespace

void DialInfo::Describe(Fields& f) {
    f("acceleratedSpeed", acceleratedSpeed);
    f("maxSpeed", maxSpeed);
    f("slowDownSpeed", slowDownSpeed);
    if (acceleratedSpeed <= 0 || maxSpeed <= 0 || slowDownSpeed >= 0)
        f.Whole().Fail("a dial speeds up to a positive speed and slows down");
}

// Braking ends half a turn short of a standstill, which leaves speed for coasting.
LotteryDial::LotteryDial(const DialInfo& info, float rotation, int position)
    : info(info), rotation(rotation), target(RestAngle(position)),
      brakingLeft(info.maxSpeed * info.maxSpeed / (-2 * info.slowDownSpeed) - 180) {}

void LotteryDial::Step(float dt) {
    if (phase == Phase::SpeedingUp && speed >= info.maxSpeed) {
        speed = info.maxSpeed;
        phase = Phase::SlowingDown;
    }
    if (phase == Phase::SlowingDown && brakingLeft <= 0)
        phase = Phase::Coasting;

    if (phase == Phase::SpeedingUp) {
        speed += info.acceleratedSpeed * dt;
    } else if (phase == Phase::SlowingDown) {
        speed = std::max(LeastSpeed, speed + info.slowDownSpeed * dt);
        brakingLeft -= speed * dt;
    } else if (HasStopped() || speed * dt > std::abs(std::remainder(rotation - target, 360.f))) {
        rotation = target;
        phase = Phase::Stopped;
        return;
    }
    Turn(speed * dt);
}

void LotteryDial::Turn(float degrees) {
    rotation -= degrees;
}

} // namespace Tessel::Framework::MatchGame
