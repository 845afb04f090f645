// One transition between the map and the board. The loading screen calls OnEnter, fades in, calls Start, shows
// Process until IsDone, fades out and calls OnExit.
#pragma once

namespace Tessel::Framework::MatchGame {

class IGameLoadingProcessor {
public:
    virtual ~IGameLoadingProcessor() = default;
    virtual void Start() = 0;
    virtual bool IsDone() const = 0;
    virtual float Process() const = 0;
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
};

} // namespace Tessel::Framework::MatchGame
