/*
 * Tracks whether an animation is playing and registers it with the view on its object.
 */
#include "engine/mvvm/UIAnimation.h"

#include "engine/mvvm/Window.h"

namespace engine {

void UIAnimation::Describe(Fields& fields) {
    fields("animationType", type);
}

void UIAnimation::NotifyStart() {
    playing = true;
    started.Raise();
}

void UIAnimation::NotifyEnd() {
    // The flag is cleared before listeners run, so an end reported from within one does nothing.
    if (std::exchange(playing, false))
        ended.Raise();
}

void UIAnimation::OnEnable() {
    const Handle<View> view = Owner().Get<View>();
    // Activation and passivation animations register only with a window.
    const bool needsWindow = type == AnimationType::ActivationAnimation || type == AnimationType::PassivationAnimation;
    if (view && (!needsWindow || view.As<Window>()))
        view->SetAnimation(type, this);
}

} // namespace engine
