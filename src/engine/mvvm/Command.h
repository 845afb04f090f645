#pragma once

#include "engine/mvvm/Property.h"

namespace engine {

// Something the player can ask a view-model to do. A button bound to it is interactable while it is enabled.
template <class... Args>
class CommandOf {
public:
    explicit CommandOf(std::function<void(Args...)> action) : action(std::move(action)) {}
    template <class Owner, class Class>
    CommandOf(Owner* owner, void (Class::*method)(Args...))
        : action([owner, method](Args... args) { (owner->*method)(args...); }) {}

    // Does nothing while the command is disabled.
    void Execute(Args... args) const {
        if (Enabled)
            action(args...);
    }

    Property<bool> Enabled{true};

private:
    std::function<void(Args...)> action;
};

using Command = CommandOf<>;

// Something a view-model asks its view to do, such as to hide.
using InteractionRequest = Event<>;

} // namespace engine
