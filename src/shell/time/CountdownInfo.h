// A countdown to a fixed time on the wall clock. It is paused until `Run`; CountdownService then ticks it every second.
#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Event.h"

namespace Tessel::Framework::MatchGame {

class CountdownInfo {
public:
    explicit CountdownInfo(engine::DateTime endTime) : endTime(endTime) {}

    engine::Event<CountdownInfo&> CountdownAction;
    engine::Event<CountdownInfo&> CountdownCompleteAction;

    void Run() {
        isPause = false;
        Update();
    }
    void Pause() { isPause = true; }
    bool IsPause() const { return isPause; }
    void Update() { remainTimeSpan = endTime - engine::Clock::Now(); }
    bool IsCompleted() const { return engine::Clock::Now() >= endTime; }

    // The service drops it at its next pass.
    void Dispose() { isDispose = true; }
    bool IsDispose() const { return isDispose; }

    engine::DateTime EndTime() const { return endTime; }
    // As of the latest update; negative after the end.
    engine::TimeSpan RemainTimeSpan() const { return remainTimeSpan; }

private:
    bool isDispose = false;
    bool isPause = true;
    engine::DateTime endTime;
    engine::TimeSpan remainTimeSpan;
};

} // namespace Tessel::Framework::MatchGame
