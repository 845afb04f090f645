#pragma once

#include "engine/core/Handle.h"

namespace Tessel::Framework::MatchGame {

class Task;

// Turns the progress of the holiday activity and of the seven daily ones into counter events.
class ActivityTrackEventHandler : public engine::Tracked {
public:
    void Initialize();

private:
    void OnTaskProcessChanged(Task& task);
    void OnTaskCompleted(Task& task);
};

} // namespace Tessel::Framework::MatchGame
