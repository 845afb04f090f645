/*
 * Drives a window through its hidden, entering, open and leaving states. `Show` and `Hide` set the
 * state first and then give `Transition` a finish step, which runs at once or when the animation
 * ends. Each state change goes through `SetState`, which drops the step still awaited, so a late
 * animation can't complete a state that the window has left.
 */
#include "engine/mvvm/Window.h"

#include "engine/core/Log.h"
#include "engine/mvvm/WindowContainer.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

ENGINE_COMPONENT(Window);

void Window::Describe(Fields& fields) {
    fields("windowType", type);
}

void Window::SetContainer(Handle<WindowContainer> value) {
    if (container)
        container->Remove(*this);
    container = value;
    Owner().SetActive(IsVisible());
    container->Add(*this);
}

CanvasGroup& Window::Group() const {
    return *Owner().GetOrAdd<CanvasGroup>();
}

bool Window::IsActivated() const {
    return container ? container->Current() == this : IsShown();
}

void Window::Create(const Bundle& bundle) {
    // The flag is set before `OnCreate` runs, so a nested call, such as a `Show` from within it,
    // doesn't create the window twice.
    if (std::exchange(created, true))
        return;
    OnCreate(bundle);
    Rebind();
}

void Window::OnDataContextChanged() {
    contextWasShown = false;
    if (created)
        Rebind();
}

void Window::Show(bool animated) {
    // A window caught in its exit animation finishes hiding first, so `OnHide` and `hidden` still
    // come before the next `OnShow`. Their callbacks may dismiss it, which is why `dismissing` is
    // checked again below.
    if (state == State::Leaving && !dismissing)
        FinishHiding();
    if (dismissing)
        return;
    Create();

    const bool entering = !IsShown();
    if (entering)
        SetState(State::Entering);
    // The state must be Entering by now, since the container considers only shown windows when it
    // picks the current one.
    if (container)
        container->BringToFront(*this);
    Owner().SetActive(true);
    // A window that failed to fill itself must still become closable.
    if (!std::exchange(contextWasShown, true) || entering)
        LogExceptions([this] { OnShow(); });
    // `OnShow` may have hidden or dismissed the window, and then the enter animation must not
    // start.
    if (entering && state == State::Entering)
        Transition(AnimationType::EnterAnimation, animated, &Window::FinishShowing);
}

void Window::Hide(bool animated) {
    if (!IsShown())
        return;
    SetState(State::Leaving);
    if (container)
        container->UpdateCurrent();
    Transition(AnimationType::ExitAnimation, animated, &Window::FinishHiding);
}

void Window::Dismiss(bool animated) {
    if (std::exchange(dismissing, true))
        return;
    // A window already leaving is visible too: `Hide` then does nothing, and the exit under way
    // ends in `FinishHiding`, which sees `dismissing`.
    if (IsVisible())
        Hide(animated);
    else
        DoDismiss();
}

void Window::DoDismiss() {
    if (container)
        container->Remove(*this);
    Owner().Destroy();
    dismissed.Raise();
}

void Window::BindHide(InteractionRequest& request) {
    Bind(request, [this] { Hide(); });
}

void Window::BindDismiss(InteractionRequest& request) {
    Bind(request, [this] { Dismiss(); });
}

void Window::SetState(State value) {
    CancelTransition();
    state = value;
    Group().SetLocked(state != State::Open);
}

void Window::Transition(AnimationType animation, bool animated, void (Window::*next)()) {
    const Handle<UIAnimation> player = Animation(animation);
    if (!animated || !player || !player->IsRunning())
        return (this->*next)();
    awaited = player;
    // Subscribed before `Play`, so that an end raised during that call is heard.
    player->ended.Subscribe(this, next);
    player->Play();
}

void Window::CancelTransition() {
    if (const Handle<UIAnimation> player = std::exchange(awaited, nullptr)) {
        player->ended.Unsubscribe(this, &Window::FinishShowing);
        player->ended.Unsubscribe(this, &Window::FinishHiding);
        player->Abandon();
    }
}

void Window::FinishShowing() {
    SetState(State::Open);
    opened.Raise();
}

void Window::FinishHiding() {
    // A dismissal asked for by the callbacks below finds the window hidden, and sees to itself.
    const bool thenDismiss = dismissing;
    SetState(State::Hidden);
    Owner().SetActive(false);
    if (container)
        Owner().SetSiblingIndex(0);
    LogExceptions([this] { OnHide(); });
    hidden.Raise();
    if (thenDismiss)
        DoDismiss();
}

} // namespace engine
