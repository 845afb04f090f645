#pragma once

#include "economy/tracking/TrackMap.h"

namespace Tessel::Framework::MatchGame {

// Names the activity or promotion behind a tracked event.
struct ActivityTrackInfo : ITrackData {
    explicit ActivityTrackInfo(std::string_view id, float process = 1) : id(id), process(process) {}
    void FillData(TrackMap& map) const override;

    std::string id;
    int loop = 1;
    float process;
};

} // namespace Tessel::Framework::MatchGame
