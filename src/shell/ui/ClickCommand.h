// A command for a button: it plays the click sound, and then does its work.
#pragma once

#include "engine/mvvm/Command.h"
#include "shell/audio/AudioServiceExtension.h"

namespace Tessel::Framework::MatchGame {

class ClickCommand : public engine::Command {
public:
    explicit ClickCommand(std::function<void()> action)
        : engine::Command([action = std::move(action)] {
              AudioServiceExtension::PlayButtonClick();
              action();
          }) {}
    template <class Owner, class Class>
    ClickCommand(Owner* owner, void (Class::*method)()) : ClickCommand([owner, method] { (owner->*method)(); }) {}
    // For a button that only asks the window for something, such as to close.
    explicit ClickCommand(engine::InteractionRequest& request) : ClickCommand([&request] { request.Raise(); }) {}
};

} // namespace Tessel::Framework::MatchGame
