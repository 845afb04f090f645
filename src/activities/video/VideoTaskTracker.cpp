/*
 * Builds counter names for the video task window and sends them; both button events pass through
 * TrackButton, which checks the range.
 */
#include "activities/video/VideoTaskTracker.h"

#include "activities/common/ActivityTools.h"
#include "engine/core/Format.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

namespace {

void TrackButton(int taskIndex, std::string_view action) {
    // Sequence 3 with "click" gives 2_mainad3_video_ad_click, while 0 and 13 send nothing.
    if (taskIndex >= 1 && taskIndex <= 12)
        ActivityTools::TrackCounter(Format("2_mainad{}_video_ad_{}", taskIndex, action));
}

} // namespace

void VideoTaskTracker::TrackOpenWindowEvent() {
    ActivityTools::TrackCounter("2_mainad_video_ad_imp");
}

void VideoTaskTracker::TrackShowVideoButtonEvent(int taskIndex) {
    TrackButton(taskIndex, "imp");
}

void VideoTaskTracker::TrackClickVideoButtonAndShowVideoEvent(int taskIndex) {
    TrackButton(taskIndex, "click");
}

} // namespace Tessel::Framework::MatchGame
