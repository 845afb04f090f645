/*
 * Opens the window of the video task activity and sets isDone from its callback, which captures
 * this, so the processor must outlive the callback.
 */
#include "activities/video/VideoTaskFlowProcessor.h"

#include "activities/common/ActivityTools.h"
#include "activities/core/ActivityService.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

void VideoTaskFlowProcessor::Process() {
    ActivityTools::Game().OpenWatchVideoActivityWindow("home", ActivityService::VideoTaskActivityId,
                                                       [this](Activity*) { isDone = true; });
}

} // namespace Tessel::Framework::MatchGame
