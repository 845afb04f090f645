#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class LineRenderer;
} // namespace engine

namespace EliminateModule {

// A beam that shoots from `StartPos` to `EndPos` and slows down on its way.
class RainbowLine : public engine::Component {
public:
    void Describe(engine::Fields& f) override;
    void Init();
    void OnComplete(const Tracked* listener, std::function<void()> action);
    void StartMove(float startDelay);

    engine::Vec2 StartPos{0, 0};
    engine::Vec2 EndPos{0, 0};

private:
    void OnFirstFrame() override { Init(); }
    void OnFrame(float dt) override;
    bool HasArrived() const;

    float topDistance = 1.2f; // the length of the beam's tip
    float speedMultipler = 35;
    float speedSlowdown = 8;
    float delay = 0;
    bool moving = false;
    engine::Handle<engine::LineRenderer> lineRenderer;
    engine::Event<> onComplete;
};

} // namespace EliminateModule
