#pragma once

#include <cstdint>
#include <string>

namespace Tessel::Framework::MatchGame {

// What the video tasks remember outside their window: when each activity's next round may start, and whether a task
// video has been on offer in this run.
class VideoTaskService {
public:
    static constexpr const char* VideoPage = "VideoTask";

    static std::string GetPlayNextRoundVideoTicksSaveKey(int activityId);
    std::int64_t GetPlayNextRoundVideoTicks(int activityId) const;
    void SetPlayNextRoundVideoTicks(int activityId, std::int64_t ticks);

    bool HasVideo() const;
    bool SinceHasVideo();

private:
    bool sinceHasVideo = false;
};

} // namespace Tessel::Framework::MatchGame
