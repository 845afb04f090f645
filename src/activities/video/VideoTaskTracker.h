#pragma once

namespace Tessel::Framework::MatchGame {

// The counter events of the video task window. Only the buttons of the sequences 1 to 12 are tracked.
class VideoTaskTracker {
public:
    static void TrackOpenWindowEvent();
    static void TrackShowVideoButtonEvent(int taskIndex);
    static void TrackClickVideoButtonAndShowVideoEvent(int taskIndex);
};

} // namespace Tessel::Framework::MatchGame
