#pragma once

#include "engine/core/DateTime.h"

namespace Tessel::Framework::MatchGame {

// The time that is left, as the parts of a clock face.
struct ActivityCountDownMessage {
    int Hours() const { return timeSpan.Hours(); }
    int Minutes() const { return timeSpan.Minutes(); }
    int Seconds() const { return timeSpan.Seconds(); }

    engine::TimeSpan timeSpan;
};

} // namespace Tessel::Framework::MatchGame
