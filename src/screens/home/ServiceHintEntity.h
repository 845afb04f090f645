// The small item that flies to a home-screen entry to show what the last level has added to it.
#pragma once

#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "shell/ui/CurvedFlight.h"

#include <functional>

namespace engine {
class Animator;
class Image;
class Text;
} // namespace engine

namespace Tessel::Framework::MatchGame {

class IServiceHintProvider;

class ServiceHintEntity : public engine::Component {
public:
    using ServiceHintEntityEvent = engine::Event<ServiceHintEntity&>;
    static constexpr const char* AnimationTriggerShow = "show";

    // The provider has to outlive this.
    IServiceHintProvider* Provider() const { return provider; }
    void SetProvider(IServiceHintProvider* value) { provider = value; }
    void SetIcon(engine::Sprite sprite);
    void SetCountText(int count);

    // `onComplete` runs exactly once: after the flight, when that is cut short, or at once when it can't start.
    virtual void StartHintAnimation(std::function<void()> onComplete);

    ServiceHintEntityEvent OnHintEntityBegin;
    ServiceHintEntityEvent OnHintEntityEnd;

    void Describe(engine::Fields& f) override;

private:
    void OnAttach() override;
    void OnDisable() override;
    engine::Routine BezierMove();
    void PlayShowAnimation();
    engine::Vec2 PlaceOf(const engine::Object& marker) const;
    void Complete();

    engine::Handle<engine::Object> originRect;
    engine::Handle<engine::Object> destinationRect;
    engine::Handle<engine::Object> flyItemRect;
    engine::Handle<engine::Animator> flyItemAnimator;
    engine::Handle<engine::Image> imgIcon;
    engine::Handle<engine::Text> countText;
    engine::Handle<engine::Object> endEffect;
    CurvedFlight flight;

    IServiceHintProvider* provider = nullptr;
    engine::RoutineHandle flying;
    std::function<void()> onFlightComplete;
};

} // namespace Tessel::Framework::MatchGame
