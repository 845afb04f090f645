#pragma once

#include "engine/mvvm/Bundle.h"
#include "engine/mvvm/View.h"

namespace engine {

class CanvasGroup;
class WindowContainer;

// A `Popup` is dismissed when another window is shown over it. A `Full` window stays.
NAMED_ENUM(WindowType, Full, Popup);

// A view that is created once, shown and hidden any number of times, and at last dismissed. It takes input only from
// the end of its enter animation until it is asked to hide, but keeps clicks from what is behind it while visible.
class Window : public View {
public:
    // "windowType".
    void Describe(Fields& fields) override;

    WindowType Type() const { return type; }
    // Moves the window, hidden, into the container.
    void SetContainer(Handle<WindowContainer> value);
    // The group on the window's object, for its opacity and interactivity.
    CanvasGroup& Group() const;

    // Runs `OnCreate` and then `OnBind`, the first time only.
    void Create(const Bundle& bundle = {});
    // Brings the window to the front. One that is shown already runs `OnShow` again only for a new data context.
    void Show(bool animated = true);
    // Does nothing to a window that is not shown.
    void Hide(bool animated = true);
    // Hides a visible window first, then destroys it.
    void Dismiss(bool animated = true);

    // From `Show` until the exit animation has ended.
    bool IsVisible() const { return state != State::Hidden; }
    // From `Show` until it is asked to hide.
    bool IsShown() const { return state == State::Entering || state == State::Open; }
    // Shown, and done with its enter animation.
    bool IsOpen() const { return state == State::Open; }
    // The frontmost shown window of its container.
    bool IsActivated() const;
    // From the moment it is asked to go.
    bool IsDismissed() const { return dismissing; }

    Event<> opened;
    Event<> hidden;
    Event<> dismissed;

protected:
    virtual void OnCreate(const Bundle&) {}
    // The object is active, and the enter animation is about to begin.
    virtual void OnShow() {}
    // The exit animation has ended, and the object is inactive.
    virtual void OnHide() {}
    // Leaves the container, raises `dismissed` and destroys the object. An override calls this one.
    virtual void DoDismiss();

    using View::Bind;
    void BindHide(InteractionRequest& request);
    void BindDismiss(InteractionRequest& request);

private:
    enum class State { Hidden, Entering, Open, Leaving };

    void OnDataContextChanged() final;
    void SetState(State value);
    // Plays the animation, if there is one, and then goes on with `next`.
    void Transition(AnimationType animation, bool animated, void (Window::*next)());
    void CancelTransition();
    void FinishShowing();
    void FinishHiding();

    WindowType type = WindowType::Full;
    Handle<WindowContainer> container;
    Handle<UIAnimation> awaited;
    State state = State::Hidden;
    bool created = false;
    bool dismissing = false;
    bool contextWasShown = false;
};

} // namespace engine
