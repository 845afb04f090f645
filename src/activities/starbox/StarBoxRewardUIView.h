#pragma once

#include "activities/common/WidgetTypes.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Curve.h"
#include "engine/mvvm/View.h"

namespace Tessel::Framework::MatchGame {

class IEffectPool;

// A card of the star box. Dealt, it rises from the box face down, turns over and drops into its place.
class StarBoxRewardUIView : public engine::View {
public:
    void Describe(engine::Fields& f) override;
    // The flip animation ends with the event "OnRotationDone".
    void Answer(engine::Message& m) override { isRotationDone = m.Is("OnRotationDone") || isRotationDone; }
    void SetEffectPool(IEffectPool& pool) { effectPool = &pool; }

private:
    void OnBind() override;
    engine::Routine Deal();
    engine::Routine Move(engine::Vec2 from, engine::Vec2 to, float seconds, engine::Curve curve);
    engine::Vec2 GetLocalPosition(const engine::Object& marker) const;

    IEffectPool* effectPool = nullptr;
    engine::RoutineHandle showing;
    bool isRotationDone = false;
    int theFrame = 6; // the length of the fall

    engine::Handle<engine::Text> countText;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Object> root, cardSpawPoint, cardRotationPoint;
    engine::Handle<engine::Animator> animator;
    engine::Curve cardFallCurve;
};

} // namespace Tessel::Framework::MatchGame
