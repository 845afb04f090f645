// Ticks every running countdown once a second of game time, and drops those that completed or were disposed of.
#pragma once

#include "engine/scene/Routine.h"
#include "shell/time/CountdownInfo.h"

#include <memory>
#include <vector>

namespace Tessel::Framework::MatchGame {

class CountdownService {
public:
    CountdownService();
    ~CountdownService() { ticking.Stop(); }
    CountdownService(const CountdownService&) = delete;
    CountdownService& operator=(const CountdownService&) = delete;

    // A new countdown, still paused.
    std::shared_ptr<CountdownInfo> CreateInstance(engine::DateTime endTime);

private:
    engine::Routine TickEverySecond();
    void Tick();

    std::vector<std::shared_ptr<CountdownInfo>> countdownInfos;
    engine::RoutineHandle ticking;
};

} // namespace Tessel::Framework::MatchGame
