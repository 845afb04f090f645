#pragma once

namespace engine {
class Fields;
}

namespace Tessel::Framework::MatchGame {

// How a spin feels, in degrees and seconds.
struct DialInfo {
    void Describe(engine::Fields& f);

    float acceleratedSpeed = 720;
    float maxSpeed = 720;
    float slowDownSpeed = -240;
};

// The motion of one spin, clockwise: it speeds up, brakes, and coasts on until the prize is under the pointer.
class LotteryDial {
public:
    static constexpr float SegmentAngle = 45;

    // The angle at which a position, 1 to 8, is under the pointer.
    static constexpr float RestAngle(int position) { return (0.5f - static_cast<float>(position)) * SegmentAngle; }

    LotteryDial(const DialInfo& info, float rotation, int position);

    void Step(float dt);
    bool HasStopped() const { return phase == Phase::Stopped; }
    float Rotation() const { return rotation; }

private:
    enum class Phase { SpeedingUp, SlowingDown, Coasting, Stopped };

    void Turn(float degrees);

    DialInfo info;
    float rotation;
    float target;
    float brakingLeft;
    float speed = 0;
    Phase phase = Phase::SpeedingUp;
};

} // namespace Tessel::Framework::MatchGame
