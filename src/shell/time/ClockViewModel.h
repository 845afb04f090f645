// A clock that counts seconds down frame by frame and asks its view to react when they have run out.
#pragma once

#include "engine/core/Time.h"
#include "engine/mvvm/Command.h"
#include "engine/mvvm/ViewModelBase.h"

namespace Tessel::Framework::MatchGame {

class ClockViewModel : public engine::ViewModelBase {
public:
    explicit ClockViewModel(float seconds) : LeftTime(seconds), Timer(seconds) {}

    // Once a frame. True when the time is up.
    bool update() {
        LeftTime = LeftTime - engine::Time::Delta();
        if (LeftTime > 0)
            return false;
        TimeOutRequest.Raise();
        return true;
    }

    engine::Property<float> LeftTime;
    engine::Property<float> Timer; // what it started from
    engine::InteractionRequest TimeOutRequest;
};

} // namespace Tessel::Framework::MatchGame
