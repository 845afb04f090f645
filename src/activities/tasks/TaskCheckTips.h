#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Image;
class Text;
} // namespace engine

namespace Tessel::Framework::MatchGame {

class Activity;
class Task;

// Flies the icon of an activity's last task to a target, after a result that advanced that task.
class TaskCheckTips : public engine::Component {
public:
    void Describe(engine::Fields& f) override;

    // Remembers where the template put its parts.
    void Initialize();
    void SetActivity(Activity* value);
    bool IsActive() const;
    void StartAnimtaion();

private:
    engine::Routine Fly();

    engine::Vec2 rotateDirection{0, 0}; // the control point of the flight's curve
    float iconTimeCost = 1;
    float iconJumpDelay = 0;
    engine::Handle<engine::Object> taskSource, taskTarget, coinsTrans;
    engine::Handle<engine::Text> countText;
    engine::Handle<engine::Image> taskSourceIcon, taskTargetIcon;
    engine::Handle<engine::Animator> animator;
    engine::Curve targetFlyCurve;
    engine::Curve targetFlyAngle{0.f};

    engine::Vec2 taskSourcePos{0, 0}, taskTargetPos{0, 0}, coinPos{0, 0};
    Activity* activity = nullptr;
};

} // namespace Tessel::Framework::MatchGame
