#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {

NAMED_ENUM(AnimationType, EnterAnimation, ExitAnimation, ActivationAnimation, PassivationAnimation);

// The way the view on the same object comes or goes. A window waits for the end of its enter and exit animations.
class UIAnimation : public Component {
public:
    // "animationType".
    void Describe(Fields& fields) override;

    AnimationType Type() const { return type; }

    // Begins the animation, which calls `NotifyStart` and, sooner or later, `NotifyEnd`.
    virtual void Play() = 0;
    bool IsPlaying() const { return playing; }
    void NotifyStart();
    // Does nothing unless it is playing: a clip's end event reaches every animation on the object.
    void NotifyEnd();
    // Stops waiting for the end, and tells nobody.
    void Abandon() { playing = false; }

    Event<> started;
    Event<> ended;

protected:
    // Registers with the view.
    void OnEnable() override;

private:
    AnimationType type = AnimationType::EnterAnimation;
    bool playing = false;
};

} // namespace engine
